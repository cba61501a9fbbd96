#pragma once
// Broken assets: a screen made over a private copy of the placeholder asset
// root (hard links, so nothing is copied), once whole to learn which files it
// opens, then once without each of those files in turn, and once for each
// named node of each layout it opens with that node (and what it holds) cut
// out of the layout. Every attempt must
// give null or a screen that runs, and once the screen is gone the engine must
// be as it was before: the same live objects by type, no listener, timer,
// action or notification observer left behind.
//
//   BrokenAssets assets;                       // after the fixture set its paths
//   assets.sweep("EggStep1", [] { return EggStep1::createScene(); }, h);
//
// The files a screen opens are seen through inotify on the private copy, so
// other test processes reading the shared root do not count.

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TestFolder.h"
#include "app/GameControl.h"
#include "engine/base/Log.h"
#include "engine/events/EventListener.h"
#include "engine/io/FileUtils.h"
#include "engine/net/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/LayoutLoader.h"

class BrokenAssets {
  public:
    /// A copy of KG_ASSET_ROOT; it becomes the asset root (the search paths
    /// stay) whenever this sweeps or checks, so a fixture's SetUp may set its own.
    BrokenAssets() {
        namespace fs = std::filesystem;
        const fs::path from(KG_ASSET_ROOT);
        root_ = from.parent_path() / testFolderName("broken");
        fs::remove_all(root_);
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            const fs::path to = root_ / fs::relative(entry.path(), from);
            if (entry.is_directory()) {
                fs::create_directories(to);
            } else if (entry.is_regular_file()) {
                fs::create_directories(to.parent_path());
                fs::create_hard_link(entry.path(), to);
            }
        }
    }
    ~BrokenAssets() {
        engine::FileUtils::getInstance().setAssetRoot(KG_ASSET_ROOT);
        std::filesystem::remove_all(root_);
    }
    BrokenAssets(const BrokenAssets&) = delete;
    BrokenAssets& operator=(const BrokenAssets&) = delete;

    /// Makes a screen (a scene or a layer), or null when it cannot be made.
    using Make = std::function<engine::Node*()>;

    /// The asset names (relative to the root) `run` opens.
    std::vector<std::string> filesOpened(const std::function<void()>& run) {
        namespace fs = std::filesystem;
        engine::FileUtils::getInstance().setAssetRoot(root_.string());
        const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(fd, 0);
        std::map<int, std::string> folders;
        auto watch = [&](const fs::path& dir) {
            const int wd = ::inotify_add_watch(fd, dir.c_str(), IN_OPEN);
            if (wd >= 0) folders[wd] = fs::relative(dir, root_).generic_string();
        };
        watch(root_);
        for (const auto& entry : fs::recursive_directory_iterator(root_))
            if (entry.is_directory()) watch(entry.path());
        run();
        std::set<std::string> names;
        alignas(inotify_event) char buffer[1 << 16];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (!(event->mask & IN_ISDIR) && event->len > 0) {
                    const std::string& dir = folders[event->wd];
                    names.insert(dir == "." ? std::string(event->name) : dir + "/" + event->name);
                }
                p += sizeof(inotify_event) + event->len;
            }
        }
        ::close(fd);
        return {names.begin(), names.end()};
    }

    /// The copy becomes the asset root (the search paths stay), for a test
    /// that plays over it.
    void use() { engine::FileUtils::getInstance().setAssetRoot(root_.string()); }

    /// Takes the file away until restore().
    void remove(const std::string& name) { std::filesystem::remove(root_ / name); }
    /// Puts a changed copy in place of the file until restore().
    void replace(const std::string& name, const std::string& text) {
        remove(name);
        std::ofstream(root_ / name, std::ios::binary) << text;
    }
    /// The file as the placeholder root has it.
    static std::string original(const std::string& name) {
        std::ifstream in(std::filesystem::path(KG_ASSET_ROOT) / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void restore(const std::string& name) {
        std::filesystem::remove(root_ / name);
        std::filesystem::create_hard_link(std::filesystem::path(KG_ASSET_ROOT) / name, root_ / name);
    }

    /// Runs what `make` gives (when anything) for a second, takes it off again
    /// and expects the engine as it was before `make`; true when it made one.
    bool expectNothingLeft(const std::string& what, const Make& make, engine::Harness& h) {
        engine::FileUtils::getInstance().setAssetRoot(root_.string());
        settle(h);
        const State before = state();
        engine::Node* made = make();
        if (made) show(made, h);
        settle(h);
        const State after = state();
        EXPECT_TRUE(before == after) << what << (made ? " (made)" : " (null)") << ": " << diff(before, after);
        return made != nullptr;
    }

    /// The screen whole, then without each file it opens, then with each
    /// layout it opens short of one named node; returns how many broken
    /// variants were tried.
    size_t sweep(const std::string& screen, const Make& make, engine::Harness& h) {
        settle(h);
        const std::vector<std::string> names = filesOpened([&] {
            if (engine::Node* made = make()) show(made, h);
        });
        EXPECT_FALSE(names.empty()) << screen << " opened no file";
        expectNothingLeft(screen, make, h);
        size_t tried = 0;
        for (const std::string& name : names) {
            remove(name);
            expectNothingLeft(screen + " without " + name, make, h);
            restore(name);
            ++tried;
        }
        for (const std::string& name : names) {
            if (!name.ends_with(".csb")) continue;
            for (const auto& [node, text] : layoutsShortOfOneNode(original(name))) {
                replace(name, text);
                expectNothingLeft(screen + " with " + name + " short of \"" + node + "\"", make, h);
                restore(name);
                ++tried;
            }
        }
        return tried;
    }

    /// sweep() for each named screen in turn.
    void sweepAll(std::initializer_list<std::pair<const char*, Make>> screens, engine::Harness& h) {
        for (const auto& [name, make] : screens) sweep(name, make, h);
    }

    /// The layout text once for each named node below its root, without that
    /// node, keyed by the node's name.
    static std::vector<std::pair<std::string, std::string>> layoutsShortOfOneNode(const std::string& text) {
        std::vector<std::pair<std::string, std::string>> out;
        pugi::xml_document whole;
        if (!whole.load_string(text.c_str())) return out;
        const size_t count = whole.select_nodes("/layout/node//node[@name]").size();
        for (size_t i = 0; i < count; ++i) {
            pugi::xml_document doc;
            doc.load_string(text.c_str());
            pugi::xml_node node = doc.select_nodes("/layout/node//node[@name]")[i].node();
            const std::string name = node.attribute("name").value();
            node.parent().remove_child(node);
            std::ostringstream written;
            doc.save(written);
            out.emplace_back(name, written.str());
        }
        return out;
    }

  private:
    struct State {
        std::map<std::string, int> live;
        std::vector<size_t> listeners;
        size_t actions = 0;
        int timers = 0;
        int observers = 0;
        bool operator==(const State&) const = default;
    };

    static State state() {
        using engine::Harness;
        State s;
        s.live = Harness::liveCounts();
        for (auto type : {engine::EventListener::Type::TouchOneByOne, engine::EventListener::Type::Keyboard,
                          engine::EventListener::Type::Custom, engine::EventListener::Type::Acceleration})
            s.listeners.push_back(Harness::listeners(type).size());
        s.actions = Harness::runningActions();
        s.timers = Harness::timers();
        s.observers = engine::NotificationCenter::getInstance().observerCount();
        return s;
    }

    static std::string diff(const State& a, const State& b) {
        std::ostringstream out;
        std::set<std::string> types;
        for (const auto& [type, n] : a.live) types.insert(type);
        for (const auto& [type, n] : b.live) types.insert(type);
        for (const std::string& type : types) {
            const int was = a.live.contains(type) ? a.live.at(type) : 0;
            const int is = b.live.contains(type) ? b.live.at(type) : 0;
            if (was != is) out << type << " " << was << "->" << is << "; ";
        }
        for (size_t i = 0; i < a.listeners.size(); ++i)
            if (a.listeners[i] != b.listeners[i])
                out << "listeners of type " << i << " " << a.listeners[i] << "->" << b.listeners[i] << "; ";
        if (a.actions != b.actions) out << "actions " << a.actions << "->" << b.actions << "; ";
        if (a.timers != b.timers) out << "timers " << a.timers << "->" << b.timers << "; ";
        if (a.observers != b.observers) out << "observers " << a.observers << "->" << b.observers << "; ";
        return out.str();
    }

    /// A scene runs as it is, a layer in a new scene; a second of frames.
    static void show(engine::Node* made, engine::Harness& h) {
        engine::Scene* scene = dynamic_cast<engine::Scene*>(made);
        if (!scene) {
            scene = engine::Scene::create();
            scene->addChild(made);
        }
        engine::Director::instance().replaceScene(scene);
        h.advance(1.0);
    }

    /// An empty scene running, no scene held for a later change, nothing
    /// pending, the caches empty.
    static void settle(engine::Harness& h) {
        engine::Director::instance().replaceScene(engine::Scene::create());
        h.step(2);
        GameControl::getInstance()->resetForTests();
        engine::Harness::drainPool();
        engine::TextureCache::getInstance().removeAll();
        engine::ui::LayoutLoader::clearCache();
        engine::Harness::drainPool();
    }

    std::filesystem::path root_;
};
