// The desktop host of the game: a window where there is a display, otherwise
// (or with --headless) a headless run writing shots. See HostOptions.h.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "HeadlessHost.h"
#include "HostOptions.h"
#include "JavaStartup.h"
#include "WindowRunner.h"
#include "app/GameEntry.h"
#include "app/LoadingLayer.h"
#include "engine/base/Log.h"
#include "services/MoreGameLoader.h"

int main(int argc, char** argv) {
    std::cout << std::unitbuf;
    // Failures (a save that failed, a missing file, a refused asset) reach the
    // terminal; the game's debug lines only with KG_LOG_STDERR=1, nothing with 0.
    if (!std::getenv("KG_LOG_STDERR"))
        engine::LogSink::instance().setMirror(engine::LogSink::Mirror::Warnings);
    const std::string program = "kitchen_game";
    const std::vector<std::string> args(argv + 1, argv + argc);
    const desktop::ParsedOptions parsed =
        desktop::parseOptions(args, [](const char* name) { return std::getenv(name); });
    if (!parsed.ok) {
        std::cerr << program << ": " << parsed.error << "\n" << desktop::usage(program);
        return 2;
    }
    const desktop::HostOptions& options = parsed.options;
    if (options.help) {
        std::cout << desktop::usage(program);
        return 0;
    }
    LoadingLayer::handOverTo = options.home == "menu" ? LoadingLayer::Home::Menu : LoadingLayer::Home::Main;
    const desktop::StartUp startUp = [&options](std::string& error) {
        // The road monkey starts the game in-process as its tests do, without
        // the Java side (its ads and pop-ups would change the game the seed meets).
        if (options.monkeyStep > 0) {
            if (!game::createApplication(error)) return false;
        } else if (!desktop::startJavaSide(options.dataDir + "/album", error)) {
            return false;
        }
        // The more-games feed and its icon are asked for once; no address, no request.
        MoreGameLoader::setFeedUrl(options.feedUrl);
        if (!options.feedUrl.empty()) MoreGameLoader::getInstance()->loadIcon();
        return true;
    };
    if (options.headless) return desktop::runHeadless(options, startUp, std::cout, std::cerr);
    return desktop::runWindow(options, startUp);
}
