#pragma once
// What the six ad bridges share: the Java ad object's methods by kind, looked
// up in each bridge's own order when the object registers, and the
// operations that call them. A bridge exposes the operations its Java class
// has; one that is not registered (or lacks the method) does nothing and
// answers false or 0.

#include <jni.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "JavaBridge.h"
#include "JniExport.h"

enum class AdMethod {
    Preload,
    SetAutoShow,
    Show,
    IsAutoShow,
    IsPreloaded,
    SetVisible,
    Remove,
    SetDebugMode,
    SetLayout,
    GetAdViewWidth,
    GetAdViewHeight,
};

class KG_JNI_API AdBridge {
  public:
    virtual ~AdBridge() = default;

    /// Called by the Java ad object's nativeInit: sets the VM (JNIHelper::init), then caches
    /// the object, its class and the methods; true when everything was found.
    bool init(JNIEnv* env, jobject obj);
    /// Forgets the registration (tests).
    KG_JNI_LOCAL void resetForTests();

    /// Hands a Java event to the engine's main thread (at once when already on it).
    static void deliver(std::function<void()> event);
    /// Hands the event to the unit's singleton on the main thread, with copies of its arguments.
    template <class Unit, class... Params, class... Args>
    static void deliverTo(void (Unit::*event)(Params...), const Args&... args) {
        deliver([event, args...] { (Unit::getInstance()->*event)(args...); });
    }

  protected:
    /// showReturnsBool: the full-screen kinds' show answers whether an ad is shown.
    AdBridge(const char* classMissingLine, std::initializer_list<AdMethod> lookupOrder, bool showReturnsBool);

    void preload() const;
    void setAutoShow(bool on) const;
    /// Full-screen kinds: true only when Java answered true; the others: false.
    bool show() const;
    bool isAutoShow() const;
    bool isPreloaded() const;
    void setVisible(bool visible) const;
    void remove() const;
    void setDebugMode(bool on) const;
    void setLayout(int layout) const;
    float getAdViewWidth() const;
    float getAdViewHeight() const;

  private:
    size_t slot(AdMethod method) const;

    std::vector<AdMethod> order_;
    bool showReturnsBool_;
    JavaBridge bridge_;
};
