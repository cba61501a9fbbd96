// libFuzzer entry for the desktop host's script parser: any text must parse
// to steps or to one error naming its line, never crash; every step holds
// finite numbers, a duration in range, a finger in range that is down when
// it moves, lifts or is cancelled and up when it presses, and, for a shot, a
// usable name.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "Script.h"

namespace {

bool finite(const engine::Vec2& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using desktop::ScriptStep;
    const desktop::ParsedScript parsed =
        desktop::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok) {
        if (parsed.error.rfind("line ", 0) != 0 || !parsed.steps.empty()) std::abort();
        return 0;
    }
    if (!parsed.error.empty()) std::abort();
    int line = 0;
    std::set<int> down;
    for (const ScriptStep& step : parsed.steps) {
        if (step.line <= line || step.text.empty()) std::abort();
        line = step.line;
        if (!finite(step.from) || !finite(step.to) || !std::isfinite(step.tiltX)) std::abort();
        if (!(step.seconds >= 0 && step.seconds <= 3600)) std::abort();
        if (step.kind == ScriptStep::Kind::Shot && !desktop::isShotName(step.name)) std::abort();
        if (step.finger < 0 || step.finger > desktop::kMaxFinger) std::abort();
        switch (step.kind) {
            case ScriptStep::Kind::Down:
                if (!down.insert(step.finger).second) std::abort();
                break;
            case ScriptStep::Kind::Move:
                if (!down.count(step.finger)) std::abort();
                break;
            case ScriptStep::Kind::Up:
            case ScriptStep::Kind::Cancel:
                if (!down.erase(step.finger)) std::abort();
                break;
            case ScriptStep::Kind::Tap:
            case ScriptStep::Kind::Drag:
                if (down.count(0)) std::abort();
                break;
            case ScriptStep::Kind::Background:
                down.clear();
                break;
            default:
                break;
        }
    }
    return 0;
}
