/*
 * Turns the text record of Java calls into three outputs for the host to drain: timed native
 * events, log lines and looping-sound requests. Each record is split into class, method and
 * arguments and then run past independent checks, so one call can be both logged and answered with
 * events. Events wait in a queue sorted by time, and takeDue only has to cut off its front.
 * onCalls and takeDue must be given times from the same clock.
 */
#include "DesktopProfile.h"

#include <algorithm>
#include <charconv>

namespace desktop {
namespace {

struct FullScreenAd {
    const char* cls;
    const char* kind;  // the middle of the event names: nativeOn<kind>Expanded
};

constexpr FullScreenAd kFullScreenAds[] = {
    {"InterstitialAdsJni", "Interstitial"},
    {"CrosspromoAdsJni", "Crosspromo"},
    {"RewardedAdsJni", "Rewarded"},
};

// What the record of a call says: class, method, arguments.
struct Call {
    std::string cls;
    std::string method;
    std::vector<std::string> args;
};

// "AdsJni.show(x,y)@main" gives class AdsJni, method show and the arguments x and y. A record
// without "(", "." or ")@" is refused; an argument that itself contains a comma comes out as two.
bool parseCall(const std::string& record, Call& call) {
    const size_t open = record.find('(');
    const size_t close = record.rfind(")@");
    // Searching backwards from the parenthesis keeps dots inside the arguments, as in a file name,
    // from being taken for the separator before the method.
    const size_t dot = record.rfind('.', open);
    if (open == std::string::npos || close == std::string::npos || dot == std::string::npos || close < open)
        return false;
    call.cls = record.substr(0, dot);
    call.method = record.substr(dot + 1, open - dot - 1);
    call.args.clear();
    const std::string args = record.substr(open + 1, close - open - 1);
    // The <= lets a trailing comma yield a last empty argument: "a," gives "a" and "". An empty
    // list gives no arguments at all.
    for (size_t start = 0; !args.empty() && start <= args.size();) {
        const size_t comma = std::min(args.find(',', start), args.size());
        call.args.push_back(args.substr(start, comma - start));
        start = comma + 1;
    }
    return true;
}

bool isLogged(const Call& call) {
    if (call.cls == "AnalyticsCenterJni" || call.cls == "Promoflash") return true;
    if (call.cls == "MoreGamesJni" && call.method == "show") return true;
    if (call.method == "promoflash" || call.method == "makeToast" || call.method == "popAlertDialog")
        return true;
    return (call.cls == "BannerAdsJni" || call.cls == "RectAdsJni" || call.cls == "NativeBannerAdsJni") &&
           (call.method == "show" || call.method == "setVisible" || call.method == "remove");
}

}  // namespace

std::vector<JavaAnswer> DesktopProfile::answers(const std::string& albumRoot) {
    std::vector<JavaAnswer> out;
    for (const FullScreenAd& ad : kFullScreenAds) {
        out.push_back({std::string(ad.cls) + ".show", true});
        out.push_back({std::string(ad.cls) + ".isPreloaded", true});
    }
    out.push_back({"SystemFunction.getSdCardPath", albumRoot});
    out.push_back({"VNSystemFunction.getSdCardPath", albumRoot});
    out.push_back({"SystemFunction.isTablet", true});
    out.push_back({"VNSystemFunction.isTabletAvailable", true});
    return out;
}

// upper_bound puts an event behind those of the same time, so equal times fire in the order they
// were scheduled.
void DesktopProfile::schedule(JavaEvent event) {
    auto after = std::upper_bound(queue_.begin(), queue_.end(), event.at,
                                  [](double at, const JavaEvent& e) { return at < e.at; });
    queue_.insert(after, std::move(event));
}

void DesktopProfile::onCalls(const std::vector<std::string>& calls, double now) {
    for (const std::string& record : calls) {
        Call call;
        if (!parseCall(record, call)) continue;
        if (isLogged(call)) log_.push_back("java: " + record);

        for (const FullScreenAd& ad : kFullScreenAds) {
            if (call.cls != ad.cls) continue;
            const std::string kind = ad.kind;
            if (call.method == "preload") schedule({call.cls, "nativeOn" + kind + "Loaded", {}, now});
            if (call.method != "show") continue;
            log_.push_back("java: " + kind + " ad shown for " + std::to_string(int(kAdSeconds)) + " s");
            schedule({call.cls, "nativeOn" + kind + "Expanded", {}, now});
            // A show at 5.0 expands at 5.0, then rewards and collapses at 6.0. The two share a
            // time, so this line must stay ahead of the Collapsed one for the reward to come
            // first.
            if (call.cls == "RewardedAdsJni")
                schedule({call.cls, "nativeOnRewarded", {std::string("reward"), 1, true}, now + kAdSeconds});
            schedule({call.cls, "nativeOn" + kind + "Collapsed", {}, now + kAdSeconds});
        }
        if (call.cls == "LoopSoundPlayer" && !call.args.empty())
            loopSounds_.push_back(
                {call.method, call.args[0], call.args.size() > 1 && call.args[1] == "true"});
        if (call.cls == "BannerAdsJni" && call.method == "preload")
            schedule({call.cls, "nativeOnBannerLoaded", {}, now});

        int code = 0;
        if (call.cls == "PermissionJNI" && call.method == "requestRuntimePermissions" && !call.args.empty()) {
            // The whole argument must be a number: "12" is granted with code 12, while "12x" or an
            // empty text schedules nothing.
            const std::string& text = call.args[0];
            auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
            if (ec == std::errc() && p == text.data() + text.size())
                schedule({call.cls, "nativeNotifyGranted", {code, true}, now});
        }
    }
}

void DesktopProfile::onOpenUrl(const std::string& url) {
    log_.push_back("java: the browser opens " + url);
}

std::vector<JavaEvent> DesktopProfile::takeDue(double now) {
    // The queue is sorted, so the first later event ends the due ones. An event at exactly `now`
    // is due, which lets those scheduled by onCalls fire in the same frame.
    auto end = std::find_if(queue_.begin(), queue_.end(), [now](const JavaEvent& e) { return e.at > now; });
    std::vector<JavaEvent> due(std::make_move_iterator(queue_.begin()), std::make_move_iterator(end));
    // The elements before `end` have been moved from, so they must leave the queue here.
    queue_.erase(queue_.begin(), end);
    return due;
}

std::vector<std::string> DesktopProfile::takeLog() {
    std::vector<std::string> out;
    out.swap(log_);
    return out;
}

std::vector<LoopSoundRequest> DesktopProfile::takeLoopSounds() {
    std::vector<LoopSoundRequest> out;
    out.swap(loopSounds_);
    return out;
}

}  // namespace desktop
