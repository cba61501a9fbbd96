// Render-texture work the screens do while playing, through the node tree:
// a visible-size render of a food under two inverted bite clips, read back
// and counted (every 2 s while eating; goal ≤ 15 ms), and a window-sized
// dish rendered and written as "temp.png" or as an album JPEG (≤ 150 ms).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/render/ClipNode.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ColorLayer.h"

using namespace engine;

namespace {

constexpr int kW = 1136, kH = 768;

// Distances are taken from pixel centres and divided by the radius, so d is 0 at the middle and 1
// at the rim whatever the size.
Texture* disc(int size, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> px(size_t(size) * size * 4);
    const float radius = size / 2.f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius) / radius;
            uint8_t* p = &px[(size_t(y) * size + x) * 4];
            // Alpha is full inside nine tenths of the radius, then falls to 0 at the rim: d = 0.95
            // gives about 127. For the 600-pixel plate that is a fade 30 pixels wide.
            p[0] = r, p[1] = g, p[2] = b, p[3] = d >= 1 ? 0 : d < 0.9f ? 255 : uint8_t((1 - d) * 2550);
        }
    return Texture::fromImage(Image::fromRaw(px.data(), px.size(), size, size));
}

/// A background, a plate, two foods each under an inverted clip bitten five times.
Node* dish() {
    Node* root = Node::create();
    std::vector<uint8_t> bg(size_t(kW) * kH * 4);
    // Red follows the pixel index modulo 251; since 1136 leaves a remainder of 132, each row
    // starts 132 further on, and the columns don't line up.
    for (size_t i = 0; i < bg.size(); i += 4)
        bg[i] = uint8_t(i / 4 % 251), bg[i + 1] = 180, bg[i + 2] = 90, bg[i + 3] = 255;
    Sprite* background = Sprite::createWithTexture(
        Texture::fromImage(Image::fromRaw(bg.data(), bg.size(), kW, kH), PixelFormat::RGB565));
    background->setAnchorPoint(Vec2::ZERO);
    root->addChild(background);
    Sprite* plate = Sprite::createWithTexture(disc(600, 240, 240, 240));
    plate->setPosition(kW / 2.f, kH / 2.f);
    root->addChild(plate);
    for (int food = 0; food < 2; ++food) {
        Node* bites = Node::create();
        for (int i = 0; i < 5; ++i) {
            Sprite* bite = Sprite::createWithTexture(disc(90, 0, 0, 0));
            // The bites step diagonally, from (380, 300) to (500, 400) for the first food and from
            // (760, 300) to (880, 400) for the second, overlapping each other and the cake.
            bite->setPosition(380.f + food * 380 + i * 30, 300.f + i * 25);
            bites->addChild(bite);
        }
        ClipNode* clip = ClipNode::create(bites);
        clip->setInverted(true);
        // 0.05 is about 13 of 255, so the transparent corners of a bite's square texture fall
        // below the threshold and only its disc counts.
        clip->setAlphaThreshold(0.05f);
        Sprite* cake = Sprite::createWithTexture(disc(256, 200, 120, 40));
        cake->setPosition(400.f + food * 340, 384);
        cake->setRotation(food * 30.f);
        clip->addChild(cake);
        root->addChild(clip);
    }
    root->addChild(ColorLayer::create(Color4(0, 0, 0, 60), kW, 120));
    return root;
}

void BM_VisibleSizeRenderReadBackAndCount(benchmark::State& state) {
    Node* root = dish();
    // The drain at the end of each iteration would otherwise free the tree, which is built once
    // and rendered every time.
    root->retain();
    for (auto _ : state) {
        RenderTexture* rt =
            RenderTexture::create(kW, kH, PixelFormat::RGBA8888, RenderTexture::DepthStencil::D24S8);
        rt->render(root);
        Image* image = rt->readImage();
        size_t eaten = 0;
        const uint8_t* p = image->data();
        // A pixel counts when its alpha is above 10 and some colour channel is not zero, so opaque
        // black is left out.
        for (size_t i = 0; i < image->dataLen(); i += 4)
            eaten += p[i + 3] > 10 && (p[i] | p[i + 1] | p[i + 2]) != 0;
        benchmark::DoNotOptimize(eaten);
        image->release();
        // The image is released by hand, but the render texture is left to the pool; without a
        // drain each round, one more 1136 x 768 target would pile up. Its cost is part of the
        // measured time.
        AutoreleasePool::instance().drain();
    }
    root->release();
}
BENCHMARK(BM_VisibleSizeRenderReadBackAndCount)->Unit(benchmark::kMillisecond);

void saveDish(benchmark::State& state, const char* name, RenderTexture::FileFormat format) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kg_bench_rt";
    std::filesystem::create_directories(dir);
    // saveFile gets a bare name, so the writable path decides where it lands. Each iteration
    // writes the same name again, and the directory goes at the end.
    FileUtils::getInstance().setWritablePath(dir.string());
    Node* root = dish();
    root->retain();
    for (auto _ : state) {
        RenderTexture* rt = RenderTexture::create(kW, kH);
        rt->render(root);
        benchmark::DoNotOptimize(rt->saveFile(name, format));
        AutoreleasePool::instance().drain();
    }
    root->release();
    FileUtils::getInstance().resetForTests();
    std::filesystem::remove_all(dir);
}

void BM_WindowRenderAndPng(benchmark::State& state) {
    saveDish(state, "temp.png", RenderTexture::FileFormat::PNG);
}
BENCHMARK(BM_WindowRenderAndPng)->Unit(benchmark::kMillisecond);

// Scene and size match the PNG run, so the two times differ by encoding and writing alone.
void BM_WindowRenderAndJpeg(benchmark::State& state) {
    saveDish(state, "album.jpg", RenderTexture::FileFormat::JPEG);
}
BENCHMARK(BM_WindowRenderAndJpeg)->Unit(benchmark::kMillisecond);

}  // namespace
