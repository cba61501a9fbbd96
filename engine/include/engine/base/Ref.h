#pragma once
// Reference-counted base of every engine object. A new object starts at one;
// release() deletes it at zero. create() functions hand their object to the
// autorelease pool, which releases it at the end of the frame.

#include <map>
#include <new>
#include <string>

namespace engine {

class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    /// Puts this object into the current autorelease pool; returns this.
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_; }

    /// Services that keep raw pointers to objects (the scheduler) mark them, and
    /// are told through the destroy hook when a marked object goes away.
    void setWatchedByServices() { watched_ = true; }
    using DestroyHook = void (*)(Ref*);
    static void addDestroyHook(DestroyHook hook);

    /// Live objects, in total and by dynamic type name (for leak checks).
    static int liveCount();
    static std::map<std::string, int> liveCountsByType();
    static int liveCountOf(const std::string& typeName);

  protected:
    Ref();

  private:
    unsigned refCount_ = 1;
    bool watched_ = false;
};

/// The create() idiom: allocate without throwing, run init, autorelease;
/// delete and return null when allocation or init fails.
template <class T, class Init>
T* createObject(Init&& init) {
    T* obj = new (std::nothrow) T();
    if (obj && init(obj)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}

/// Retains a new pointer and releases the old one.
template <class T>
void assignRetained(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

}  // namespace engine

/// Declares `static T* create()` that runs `init()`.
#define ENGINE_CREATE_FUNC(T)                                             \
    static T* create() {                                                  \
        return ::engine::createObject<T>([](T* o) { return o->init(); }); \
    }
