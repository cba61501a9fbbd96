// libFuzzer entry for the desktop host's script parser: any text must parse
// to steps or to one error naming its line, never crash; every step holds
// finite numbers, a duration in range and, for a shot, a usable name.

#include <cmath>
#include <cstdint>
#include <cstdlib>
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
    for (const ScriptStep& step : parsed.steps) {
        if (step.line <= line || step.text.empty()) std::abort();
        line = step.line;
        if (!finite(step.from) || !finite(step.to) || !std::isfinite(step.tiltX)) std::abort();
        if (!(step.seconds >= 0 && step.seconds <= 3600)) std::abort();
        if (step.kind == ScriptStep::Kind::Shot && !desktop::isShotName(step.name)) std::abort();
    }
    return 0;
}
