// libFuzzer entry for the layout loader: any bytes must load to a tree (with
// or without a timeline) or to null, never crash; what loads is laid out and
// its timeline played over every frame range it names.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"

namespace {

const std::string& fuzzFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/layout-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made) std::abort();
        engine::FileUtils::getInstance().setAssetRoot(made);
        return std::string(made);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    LogSink::instance().setMirrorToStderr(false);
    std::ofstream(fuzzFolder() + "/f.csb", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    ui::LayoutLoader::clearCache();

    if (Node* root = ui::LayoutLoader::createNode("f.csb")) {
        root->setContentSize(Size(1136, 768));
        ui::LayoutLoader::doLayout(root);
        if (ui::Timeline* timeline = ui::LayoutLoader::createTimeline("f.csb")) {
            timeline->attach(root);
            timeline->setLastFrameCallback([] {});
            timeline->setFrameEventCallback([](const std::string&, Node*) {});
            for (int frame : {0, 1, timeline->getDuration()}) timeline->gotoFrameAndPause(frame);
            timeline->playRange(0, timeline->getDuration(), true);
            for (int i = 0; i < 8; ++i) timeline->step(1.0 / 60);
        }
    }
    AutoreleasePool::instance().drain();
    LogSink::instance().clear();
    return 0;
}
