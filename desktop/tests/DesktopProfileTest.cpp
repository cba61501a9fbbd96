// The desktop profile of the Java side: what the game's calls into Java
// bring back, and when.

#include <gtest/gtest.h>

#include "DesktopProfile.h"

using desktop::DesktopProfile;
using desktop::JavaEvent;

namespace {

// "cls.event(args)@at" for compact checks.
std::vector<std::string> describe(const std::vector<JavaEvent>& events) {
    std::vector<std::string> out;
    for (const JavaEvent& e : events) {
        std::string line = e.cls + "." + e.event + "(";
        for (size_t i = 0; i < e.args.size(); ++i) {
            if (i) line += ",";
            const auto& a = e.args[i];
            // The pointer form of get_if asks for the exact type held, so a bool prints as true or
            // false and not as 1 or 0. What is neither bool nor int must be a string, since
            // std::get throws on a variant that holds another type.
            if (const bool* b = std::get_if<bool>(&a))
                line += *b ? "true" : "false";
            else if (const int* n = std::get_if<int>(&a))
                line += std::to_string(*n);
            else
                line += std::get<std::string>(a);
        }
        // The time is written in tenths of a second with the rest cut off, so 0.5 becomes 5 and
        // 2.0 becomes 20, and the expected texts need no decimals.
        out.push_back(line + ")@" + std::to_string(int(e.at * 10)));
    }
    return out;
}

}  // namespace

TEST(DesktopProfile, AFullScreenAdExpandsAtOnceAndClosesASecondLater) {
    DesktopProfile profile;
    // Both calls come in at 2.0. The load and the expansion are due at that same moment, the
    // collapse one second after the show, at 3.0.
    profile.onCalls({"InterstitialAdsJni.preload()@main", "InterstitialAdsJni.show()@main"}, 2.0);
    EXPECT_EQ(describe(profile.takeDue(2.0)),
              (std::vector<std::string>{"InterstitialAdsJni.nativeOnInterstitialLoaded()@20",
                                        "InterstitialAdsJni.nativeOnInterstitialExpanded()@20"}));
    // Just before 3.0 nothing is due, and the two events taken above do not come back: takeDue
    // hands each event over once.
    EXPECT_TRUE(profile.takeDue(2.9).empty());
    EXPECT_EQ(describe(profile.takeDue(3.0)),
              (std::vector<std::string>{"InterstitialAdsJni.nativeOnInterstitialCollapsed()@30"}));
    EXPECT_EQ(profile.pending(), 0u);

    // Two ads overlap here. The times can start from 0 again because nothing is pending from the
    // first ad.
    profile.onCalls({"RewardedAdsJni.show()@main"}, 0);
    profile.onCalls({"CrosspromoAdsJni.show()@main"}, 0.5);
    // One late call collects everything, ordered by due time and not by ad: the cross-promotion's
    // expansion at 0.5 comes between the rewarded ad's events at 0 and 1. Each event keeps its own
    // due time, not the 10 asked for, and the reward precedes the collapse that shares its time.
    EXPECT_EQ(describe(profile.takeDue(10)),
              (std::vector<std::string>{"RewardedAdsJni.nativeOnRewardedExpanded()@0",
                                        "CrosspromoAdsJni.nativeOnCrosspromoExpanded()@5",
                                        "RewardedAdsJni.nativeOnRewarded(reward,1,true)@10",
                                        "RewardedAdsJni.nativeOnRewardedCollapsed()@10",
                                        "CrosspromoAdsJni.nativeOnCrosspromoCollapsed()@15"}));
}

TEST(DesktopProfile, PermissionsAreGrantedAndServicesLogged) {
    DesktopProfile profile;
    profile.onCalls({"PermissionJNI.requestRuntimePermissions(7,3)@main",
                     "PermissionJNI.requestRuntimePermissions(x,3)@main",
                     "AnalyticsCenterJni.sendEvent(play,home)@main", "VNSystemFunction.promoflash()@main",
                     "BannerAdsJni.setVisible(false)@main", "SystemFunction.isTablet()@main",
                     "MoreGamesJni.init()@main", "MoreGamesJni.show(1,{})@main", "not a record"},
                    1);
    profile.onOpenUrl("https://kitchen.example/privacy.html");
    // Two requests bring one answer: the first argument, 7, returns as the id of the grant, while
    // the request whose id is the letter x is dropped without an event.
    EXPECT_EQ(describe(profile.takeDue(1)),
              (std::vector<std::string>{"PermissionJNI.nativeNotifyGranted(7,true)@10"}));
    // The log keeps the order of the calls, with the opened address last. The permission requests,
    // isTablet, MoreGamesJni.init and the text that is no call record leave no line in it.
    EXPECT_EQ(
        profile.takeLog(),
        (std::vector<std::string>{
            "java: AnalyticsCenterJni.sendEvent(play,home)@main", "java: VNSystemFunction.promoflash()@main",
            "java: BannerAdsJni.setVisible(false)@main", "java: MoreGamesJni.show(1,{})@main",
            "java: the browser opens https://kitchen.example/privacy.html"}));
    EXPECT_TRUE(profile.takeLog().empty());

    bool albumAnswered = false;
    // The flag starts false, so a missing key fails the test just as a wrong path does.
    for (const auto& answer : DesktopProfile::answers("/data/album"))
        if (answer.key == "SystemFunction.getSdCardPath")
            albumAnswered = std::get<std::string>(answer.value) == "/data/album";
    EXPECT_TRUE(albumAnswered);
}

TEST(DesktopProfile, TheLoopingSoundPlayersCallsGoToTheHostInOrder) {
    DesktopProfile profile;
    // The analytics call in the middle must not show up among the sound requests, nor disturb
    // their order.
    profile.onCalls({"LoopSoundPlayer.preloadLoopSounds(juice/sound/fry.mp3)@main",
                     "LoopSoundPlayer.playLoopSound(juice/sound/fry.mp3,true)@main",
                     "AnalyticsCenterJni.sendEvent(play,home)@main",
                     "LoopSoundPlayer.pauseLoopSound(juice/sound/fry.mp3)@main",
                     "LoopSoundPlayer.playLoopSound(juice/sound/fry.mp3,false)@main",
                     "LoopSoundPlayer.stopLoopSound(juice/sound/fry.mp3)@main"},
                    0);
    std::vector<std::string> seen;
    // Only a play call with true as its second argument gets the loop mark; the calls that carry
    // no such argument must come out without it.
    for (const desktop::LoopSoundRequest& r : profile.takeLoopSounds())
        seen.push_back(r.method + " " + r.path + (r.loop ? " loop" : ""));
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "preloadLoopSounds juice/sound/fry.mp3", "playLoopSound juice/sound/fry.mp3 loop",
                        "pauseLoopSound juice/sound/fry.mp3", "playLoopSound juice/sound/fry.mp3",
                        "stopLoopSound juice/sound/fry.mp3"}));
    EXPECT_TRUE(profile.takeLoopSounds().empty());
}
