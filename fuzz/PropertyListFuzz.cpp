// libFuzzer entry for the property-list reader: any bytes must parse to a
// value or to an empty result, never crash, and what parses must write out and
// read back to the same value.

#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogSink::instance().setMirrorToStderr(false);
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::ValueMap map = engine::PropertyList::parseMap(bytes, "fuzz");
    engine::PropertyList::parseVector(bytes, "fuzz");
    if (!map.empty()) {
        std::string text = engine::PropertyList::serialize(map);
        engine::ValueMap again = engine::PropertyList::parseMap(text, "fuzz");
        // Strings are compared as written text: reals come back as doubles.
        if (engine::PropertyList::serialize(again) != text) std::abort();
    }
    engine::LogSink::instance().clear();
    return 0;
}
