// libFuzzer entry for the settings file: any bytes as "settings.plist" must
// load to a store (empty when the file is bad), never crash; every value read
// from it under a key XML can hold (the writer leaves the others out) must read
// the same after a change, a flush and a reload, and the changed value must
// come back as written.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/io/Settings.h"

namespace {

void useFuzzFolder() {
    static const bool made = [] {
        char pattern[] = "/tmp/settings-fuzz-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        engine::FileUtils::getInstance().setWritablePath(pattern);
        return true;
    }();
    (void)made;
}

// The keys the game keeps, and a key no file of the game holds.
constexpr const char* kGameKeys[] = {"AllAudio",      "BgMusic",   "EffectMusic", "curentUnlockStep",
                                     "preUnlockStep", "playFirst", "apple",       "fuzz-written"};

using Reads = std::map<std::string, std::pair<bool, int>>;

Reads readAll(const engine::ValueMap& fileKeys) {
    engine::Settings& settings = engine::Settings::getInstance();
    Reads reads;
    auto read = [&](const std::string& key) {
        reads[key] = {settings.getBool(key, true), settings.getInt(key, -5)};
    };
    for (const char* key : kGameKeys) read(key);
    for (const auto& entry : fileKeys)
        if (engine::PropertyList::isXmlText(entry.first)) read(entry.first);
    return reads;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    LogSink::instance().setMirrorToStderr(false);
    useFuzzFolder();
    const std::string path = Settings::filePath();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const ValueMap fileKeys =
        PropertyList::parseMap(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");

    Settings& settings = Settings::getInstance();
    settings.reloadFromDisk();
    Reads before = readAll(fileKeys);
    settings.setInt("fuzz-written", 7);
    if (!settings.flush()) std::abort();
    settings.reloadFromDisk();
    before["fuzz-written"] = {true, 7};
    if (readAll(fileKeys) != before) std::abort();

    FileUtils::getInstance().removeFile(path);
    for (int age = 0; age < Settings::kKeptCorruptCopies; ++age)
        FileUtils::getInstance().removeFile(Settings::corruptCopyPath(age));
    LogSink::instance().clear();
    return 0;
}
