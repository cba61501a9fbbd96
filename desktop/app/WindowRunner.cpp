#include "WindowRunner.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "FrameClock.h"
#include "FramePacer.h"
#include "GameSession.h"
#include "HeadlessRunner.h"
#include "HostAudio.h"
#include "InputMapper.h"
#include "MonkeyRoad.h"
#include "SdlInput.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace desktop {
namespace {

// What the window shows, as a PNG (the Xvfb look).
void saveSnapshot(SDL_Renderer* renderer, int width, int height, const char* path) {
    engine::PictureBytes pixels(size_t(width) * height * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        std::fprintf(stderr, "snapshot: %s\n", SDL_GetError());
        return;
    }
    engine::Image* image = engine::Image::newWithPixels(width, height, std::move(pixels), false, false);
    const bool saved = image && image->save(path);
    if (image) image->release();
    std::fprintf(stderr, saved ? "snapshot written to %s\n" : "snapshot: cannot write %s\n", path);
}

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    ~Window() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

}  // namespace

int runWindow(const HostOptions& options, const StartUp& startUp) {
    const int w = options.frameWidth, h = options.frameHeight;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no window: %s (use --headless)\n", SDL_GetError());
        return 1;
    }
    Window win;
    win.window = SDL_CreateWindow("Kitchen game", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE);
    if (win.window) win.renderer = SDL_CreateRenderer(win.window, -1, 0);
    // A resized window shows the frame scaled, letterboxed to its shape; SDL
    // maps the mouse back to frame pixels.
    if (win.renderer) SDL_RenderSetLogicalSize(win.renderer, w, h);
    if (win.renderer)
        win.texture =
            SDL_CreateTexture(win.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!win.texture) {
        std::fprintf(stderr, "no window: %s (use --headless)\n", SDL_GetError());
        return 1;
    }

    HostAudio audio;
    std::string error;
    if (!audio.start(options, true, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    GameSession session;
    GameSession::Setup setup;
    setup.frameWidth = w;
    setup.frameHeight = h;
    setup.assetRoot = options.assetsDir;
    setup.writablePath = options.dataDir;
    // The road monkey plays as headless: the engine's clocks and random
    // numbers follow the frames, so the same seed plays the same game.
    const bool monkey = options.monkeyStep > 0;
    setup.manualClock = monkey;
    if (!session.start(setup, startUp, error)) {
        std::fprintf(stderr, "the game did not start: %s\n", error.c_str());
        return 1;
    }

    // One frame-sized target for the whole run, read straight into the
    // streaming texture: no allocation or extra copy per frame.
    engine::RenderTarget frame;
    if (!frame.create(w, h)) {
        std::fprintf(stderr, "no window: frame %dx%d refused\n", w, h);
        return 1;
    }
    engine::Director& director = engine::Director::instance();
    director.setRenderHook([&](engine::Scene* running) {
        engine::FrameRenderer::captureInto(running, frame);
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(win.texture, nullptr, &pixels, &pitch) != 0) return;
        frame.readPixels(static_cast<uint8_t*>(pixels), size_t(pitch));
        SDL_UnlockTexture(win.texture);
    });

    const char* snapshot = std::getenv("KG_WINDOW_SNAPSHOT");
    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    const Uint64 started = SDL_GetPerformanceCounter();
    auto now = [&] { return double(SDL_GetPerformanceCounter() - started) / double(ticksPerSecond); };
    InputMapper mapper;
    FrameClock clock;
    FramePacer pacer;
    bool snapshotTaken = false;
    // While the road monkey plays, the person only watches: closing the
    // window is all of their input that reaches the game.
    auto takeInput = [&](bool watching) {
        for (SDL_Event e; SDL_PollEvent(&e);) {
            HostEvent event;
            if (!toHostEvent(e, event)) continue;
            for (const EngineEvent& engineEvent : mapper.map(event, session.view()))
                if (!watching || engineEvent.kind == EngineEvent::Kind::End) session.deliver(engineEvent);
        }
    };
    // The frame just drawn, shown; then the wait for its slot on the schedule.
    auto show = [&] {
        SDL_RenderClear(win.renderer);
        SDL_RenderCopy(win.renderer, win.texture, nullptr, nullptr);
        if (snapshot && !snapshotTaken && now() >= 1.0) {
            saveSnapshot(win.renderer, w, h, snapshot);
            snapshotTaken = true;
        }
        SDL_RenderPresent(win.renderer);
        const double wait = pacer.waitAfterFrame(now(), director.getAnimationInterval());
        if (wait > 0) SDL_Delay(Uint32(wait * 1000));
    };
    int status = 0;
    if (monkey) {
        // The headless moves, frame by frame, each frame shown on the schedule;
        // then the game goes on in the window.
        HeadlessRunner runner(session, options.shotsDir, w, h, std::cout);
        runner.setShotsTaken(false);
        runner.setAfterFrame([&] {
            takeInput(true);
            show();
        });
        status = playMonkeyOption(runner, options);
    }
    while (!session.ended()) {
        takeInput(false);
        session.frame(clock.next(now(), director.isAnimating()));
        show();
    }
    director.setRenderHook(nullptr);
    std::fprintf(stderr, "window: %llu frames in %.1f s, %llu dropped\n",
                 static_cast<unsigned long long>(director.frameCount()), now(),
                 static_cast<unsigned long long>(pacer.dropped()));
    return status;
}

}  // namespace desktop
