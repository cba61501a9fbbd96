#include "engine/base/CallProbe.h"

#include <utility>

namespace engine {
namespace {

CallProbe::Listener& listener() {
    static CallProbe::Listener* l = new CallProbe::Listener;  // never destroyed: calls may come at exit
    return *l;
}

}  // namespace

void CallProbe::setListener(Listener l) {
    listener() = std::move(l);
}

void CallProbe::hit(const char* call) {
    // A copy: the listener may detach itself while it runs.
    const Listener current = listener();
    if (current) current(call);
}

}  // namespace engine
