/*
 * Counts references by hand, deletes an object when release takes its count to 0, and keeps a
 * registry of live objects that the live counts read. An autorelease puts off one release until
 * the pool is drained. The registry, hooks and pool have no locks, so they must not be used from
 * several threads at once.
 */
#include "engine/base/Ref.h"

#include <cxxabi.h>

#include <cassert>
#include <cstdlib>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "engine/base/AutoreleasePool.h"

namespace engine {
namespace {

// Immortal registries: they outlive every static object that may hold a Ref.
std::unordered_set<Ref*>& liveSet() {
    static auto* set = new std::unordered_set<Ref*>;
    return *set;
}

std::vector<Ref::DestroyHook>& destroyHooks() {
    static auto* hooks = new std::vector<Ref::DestroyHook>;
    return *hooks;
}

std::string typeNameOf(const Ref* r) {
    // Applied to the object and not the pointer, typeid gives the most derived type.
    const char* mangled = typeid(*r).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    // The demangled name is malloc'd, or null on failure, which free accepts.
    std::free(demangled);
    return name;
}

}  // namespace

Ref::Ref() {
    liveSet().insert(this);
}

Ref::~Ref() {
    liveSet().erase(this);
    if (watched_) {
        // The derived parts are already destroyed, so a hook may use the pointer as an address but
        // not as its former type. A hook must not add hooks, which could invalidate this loop.
        for (DestroyHook hook : destroyHooks()) hook(this);
    }
}

void Ref::retain() {
    assert(refCount_ > 0 && "retain of a destroyed object");
    ++refCount_;
}

void Ref::release() {
    assert(refCount_ > 0 && "release below zero");
    if (--refCount_ == 0) delete this;
}

// Leaves the count as it is; each call adds one release to the next drain.
Ref* Ref::autorelease() {
    AutoreleasePool::instance().addObject(this);
    return this;
}

void Ref::addDestroyHook(DestroyHook hook) {
    destroyHooks().push_back(hook);
}

int Ref::liveCount() {
    return static_cast<int>(liveSet().size());
}

std::map<std::string, int> Ref::liveCountsByType() {
    std::map<std::string, int> counts;
    for (Ref* r : liveSet()) ++counts[typeNameOf(r)];
    return counts;
}

// Compares the full demangled name, namespace included, as in engine::Ref.
int Ref::liveCountOf(const std::string& typeName) {
    int n = 0;
    for (Ref* r : liveSet())
        if (typeNameOf(r) == typeName) ++n;
    return n;
}

AutoreleasePool& AutoreleasePool::instance() {
    static auto* pool = new AutoreleasePool;
    return *pool;
}

void AutoreleasePool::addObject(Ref* obj) {
    objects_.push_back(obj);
}

void AutoreleasePool::drain() {
    std::vector<Ref*> batch;
    // A release may run a destructor that autoreleases more objects; after the swap those wait for
    // the next drain instead of changing the vector being walked.
    batch.swap(objects_);
    for (Ref* obj : batch) obj->release();
}

bool AutoreleasePool::contains(const Ref* obj) const {
    for (const Ref* o : objects_)
        if (o == obj) return true;
    return false;
}

}  // namespace engine
