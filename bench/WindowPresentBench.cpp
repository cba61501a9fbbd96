// The window's presentation alone: a still frame shown as the desktop
// window shows each of its frames (the frame read into the streaming
// texture, the renderer cleared, the texture copied, the frame presented),
// at the window's default size and at 2732×2048. Under Xvfb the presentation
// runs through a software GL: slot_pct is its share of a 60 Hz slot, what the
// game's own frame cannot have. Needs a display (xvfb-run); skipped without.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/render/RenderTarget.h"

namespace {

void BM_WindowPresentStillFrame(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("Kitchen game", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                          h, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer) SDL_RenderSetLogicalSize(renderer, w, h);
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h)
                 : nullptr;
    engine::RenderTarget frame;
    if (texture && frame.create(w, h)) {
        frame.clear(engine::Color4(200, 120, 40, 255));
        const auto started = std::chrono::steady_clock::now();
        for (auto _ : state) {
            void* pixels = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
                frame.readPixels(static_cast<uint8_t*>(pixels), size_t(pitch));
                SDL_UnlockTexture(texture);
            }
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        state.counters["slot_pct"] = ms / double(state.iterations()) / (1000.0 / 60) * 100;
    } else {
        state.SkipWithError(SDL_GetError());
    }
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}
BENCHMARK(BM_WindowPresentStillFrame)
    ->ArgNames({"w", "h"})
    ->Args({1024, 768})
    ->Args({2732, 2048})
    ->Unit(benchmark::kMillisecond);

}  // namespace
