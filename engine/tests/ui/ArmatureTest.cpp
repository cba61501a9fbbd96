/*
 * Loads armature files, plays their frame animations and checks the picture on display. The
 * fixture writes three pictures and one valid file; a test must add the file to ArmatureData
 * before Armature::create can find its animations by name. Playback is moved on by the harness
 * clock. The failure tests check that a file is registered as a whole or not at all, and that a
 * failed play leaves the current animation alone.
 */
#include "UiFixture.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Armature.h"

namespace engine::ui {
namespace {

class ArmatureTest : public UiTest {
  protected:
    /// Whether the armature's display shows the picture.
    static bool shows(Armature* a, const std::string& file) {
        // Compares textures rather than names: the display must hold the very texture the cache
        // has for this file.
        return a->getDisplay()->getTexture() == TextureCache::getInstance().get(file);
    }

    void SetUp() override {
        UiTest::SetUp();
        writePng("f0.png", 20, 10);
        writePng("f1.png", 20, 10);
        writePng("f2.png", 20, 10);
        // The content is an XML plist in spite of the file's extension. "Animation1" loops over
        // three pictures of 0.1 s each, and "Once" plays two without looping.
        writeFile("adLoading/loading3.ExportJson", plist(R"(
          <key>loading3</key><dict><key>animations</key><dict>
            <key>Animation1</key><dict>
              <key>frames</key><array><string>f0.png</string><string>f1.png</string><string>f2.png</string></array>
              <key>delay</key><real>0.1</real><key>loop</key><true/></dict>
            <key>Once</key><dict>
              <key>frames</key><array><string>f1.png</string><string>f2.png</string></array>
              <key>delay</key><real>0.1</real><key>loop</key><false/></dict>
          </dict></dict>)"));
    }
    static std::string plist(const std::string& armatures) {
        return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>armatures</key><dict>" + armatures +
               "</dict></dict></plist>";
    }
};

TEST_F(ArmatureTest, MissingOrInvalidFilesRegisterNothing) {
    EXPECT_FALSE(ArmatureData::addFile("nothere.ExportJson"));
    // "good" is valid by itself, but "broken" has an empty frame list, so the whole file is
    // refused and "good" is not registered either.
    writeFile("bad.ExportJson", plist(R"(<key>good</key><dict><key>animations</key><dict>
        <key>a</key><dict><key>frames</key><array><string>f0.png</string></array><key>delay</key><real>0.1</real></dict>
      </dict></dict>
      <key>broken</key><dict><key>animations</key><dict>
        <key>a</key><dict><key>frames</key><array/><key>delay</key><real>0.1</real></dict></dict></dict>)"));
    EXPECT_FALSE(ArmatureData::addFile("bad.ExportJson"));
    EXPECT_EQ(ArmatureData::find("good"), nullptr);
    writeFile("junk.ExportJson", "{ \"not\": \"a plist\" }");
    EXPECT_FALSE(ArmatureData::addFile("junk.ExportJson"));
    EXPECT_TRUE(Harness::logContains("ArmatureData: addFile failed"));

    Armature* empty = Armature::create("loading3");  // not added yet
    // An unknown name still gives a node, with zero size and nothing to play, rather than null.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    EXPECT_FALSE(empty->getAnimation().play("Animation1"));
    EXPECT_TRUE(Harness::logContains("Armature: create without data: loading3"));
}

TEST_F(ArmatureTest, FramesNamedOutOfTheAssetsAreLeftOut) {
    // The refusals are counted at the end, so earlier messages must not be in the log.
    LogSink::instance().clear();
    writePng("assets/f0.png", 20, 10);
    const std::string outside = fullPath("f1.png");  // a picture beside the asset root
    FileUtils::getInstance().setAssetRoot(fullPath("assets"));
    auto animation = [](const std::string& frames) {
        return "<dict><key>animations</key><dict><key>a</key><dict><key>frames</key><array>" + frames +
               "</array><key>delay</key><real>0.1</real></dict></dict></dict>";
    };
    // One of the two frames is refused, and the other is enough for the animation to load.
    writeFile(
        "assets/mixed.ExportJson",
        plist("<key>mixed</key>" + animation("<string>" + outside + "</string><string>f0.png</string>")));
    ASSERT_TRUE(ArmatureData::addFile("mixed.ExportJson"));
    EXPECT_EQ(ArmatureData::find("mixed")->animations.at("a").frames, std::vector<std::string>{"f0.png"});
    // Both names lead out of the asset root, so no frame is left and the file fails like one with
    // an empty list.
    writeFile("assets/out.ExportJson",
              plist("<key>out</key>" + animation("<string>../f1.png</string><string>/etc/passwd</string>")));
    EXPECT_FALSE(ArmatureData::addFile("out.ExportJson"));
    EXPECT_EQ(ArmatureData::find("out"), nullptr);
    // One refusal from the mixed file and two from this one.
    EXPECT_EQ(LogSink::instance().count("files: asset name refused"), 3);
}

TEST_F(ArmatureTest, PlaysTheFlipBookLoopingByDefaultOrOnce) {
    ASSERT_TRUE(ArmatureData::addFile("adLoading/loading3.ExportJson"));
    Armature* a = Armature::create("loading3");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getContentSize(), Size(20, 10));
    scene->addChild(a);

    ASSERT_TRUE(a->getAnimation().play("Animation1"));
    EXPECT_EQ(a->getAnimation().getCurrentName(), "Animation1");
    EXPECT_TRUE(a->getAnimation().isLooping());
    EXPECT_TRUE(shows(a, "f0.png"));
    // One delay of 0.1 s moves on to the second picture; 0.2 s more makes 0.3 s, the length of the
    // whole cycle.
    h.advance(0.1);
    EXPECT_TRUE(shows(a, "f1.png"));
    h.advance(0.2);
    EXPECT_TRUE(shows(a, "f0.png"));  // wrapped

    // The last argument, 0, turns looping off although the file sets it.
    ASSERT_TRUE(a->getAnimation().play("Animation1", -1, 0));
    EXPECT_FALSE(a->getAnimation().isLooping());
    // Far longer than the 0.3 s cycle: a run without looping stops on its last picture.
    h.advance(1);
    EXPECT_TRUE(shows(a, "f2.png"));
    EXPECT_FALSE(a->getAnimation().isPlaying());

    EXPECT_FALSE(a->getAnimation().play("Nope"));
    // The failed call has not replaced the name of the last animation that did play.
    EXPECT_EQ(a->getAnimation().getCurrentName(), "Animation1");
    EXPECT_TRUE(Harness::logContains("Armature: play failed: Nope"));
}

}  // namespace
}  // namespace engine::ui
