/*
 * Carries data both ways between the profile and the Java side: applyAnswers hands over the
 * answers, and each tick passes the game's calls in and takes due events, log lines and loop
 * sounds out.
 */
#include "ProfileDriver.h"

#include <cstdio>

#include "HostAudio.h"
#include "JavaSide.h"
#include "engine/base/Log.h"

namespace desktop {
namespace {

javaside::JavaArgs toJava(const JavaEvent& event) {
    javaside::JavaArgs args;
    for (const auto& arg : event.args) {
        if (const bool* b = std::get_if<bool>(&arg))
            args.emplace_back(*b);
        else if (const int* i = std::get_if<int>(&arg))
            args.emplace_back(*i);
        else
            args.emplace_back(std::get<std::string>(arg));
    }
    return args;
}

}  // namespace

bool ProfileDriver::applyAnswers(const std::string& albumRoot) {
    bool all = true;
    for (const JavaAnswer& answer : DesktopProfile::answers(albumRoot)) {
        const bool* b = std::get_if<bool>(&answer.value);
        // The call stands before && all so that it still runs after an earlier refusal; the other
        // way round, the first false would skip the remaining answers.
        all = (b ? java_.answer(answer.key, *b)
                 : java_.answer(answer.key, std::get<std::string>(answer.value))) &&
              all;
    }
    return all;
}

void ProfileDriver::tick(double now) {
    // Calls go in before takeDue, so an event that a call makes due at this same now is fired in
    // this tick.
    profile_.onCalls(java_.calls(), now);
    for (const JavaEvent& event : profile_.takeDue(now))
        if (!java_.fire(event.cls, event.event, toJava(event), javaside::ThreadMode::JavaThread))
            engine::warn("desktop: firing %s.%s failed: %s", event.cls.c_str(), event.event.c_str(),
                         java_.lastError().c_str());
    for (const std::string& line : profile_.takeLog()) std::printf("%s\n", line.c_str());
    for (const LoopSoundRequest& request : profile_.takeLoopSounds()) HostAudio::playLoopSound(request);
}

}  // namespace desktop
