#pragma once
// What the two picture targets share: any bytes must decode to an image within
// the size limits, its pixels w·h·4 bytes, or to null, never crash; an image
// that decodes is handed to the target's round trip, which aborts on a mismatch.

#include <cstdint>
#include <cstdlib>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"

template <class RoundTrip>
int fuzzPicture(const std::uint8_t* data, std::size_t size, RoundTrip roundTrip) {
    using engine::Image;
    engine::LogSink::instance().setMirrorToStderr(false);
    if (Image* image = Image::loadData(data, size)) {
        if (!Image::sizeAllowed(image->width(), image->height())) std::abort();
        if (image->dataLen() != std::size_t(image->width()) * std::size_t(image->height()) * 4) std::abort();
        roundTrip(*image);
    }
    engine::AutoreleasePool::instance().drain();
    engine::LogSink::instance().clear();
    return 0;
}
