/*
 * Turns a list of ad method kinds into the name, signature and failure text that the JavaBridge
 * looks up, and sends each C++ operation to the Java method found for it. The constructor builds
 * that table in the caller's order, init hands over the Java object, and from then on an operation
 * finds its index through slot and calls by it. Events go the other way through deliver, which
 * moves them to the engine's main thread.
 */
#include "AdBridge.h"

#include "engine/base/MainThreadHandoff.h"

namespace {

JavaMethod javaMethod(AdMethod method, bool showReturnsBool) {
    switch (method) {
        case AdMethod::Preload:
            return {"preload", "()V", "JNI get Java method preload Failed!"};
        case AdMethod::SetAutoShow:
            return {"setAutoShow", "(Z)V", "JNI get Java method setAutoShow Failed!"};
        case AdMethod::Show:
            return {"show", showReturnsBool ? "()Z" : "()V", "JNI get Java method show Failed!"};
        case AdMethod::IsAutoShow:
            return {"isAutoShow", "()Z", "JNI get Java method isAutoShow Failed!"};
        case AdMethod::IsPreloaded:
            return {"isPreloaded", "()Z", "JNI get Java method isPreloaded Failed!"};
        case AdMethod::SetVisible:
            return {"setVisible", "(Z)V", "JNI get Java method setVisible Failed!"};
        case AdMethod::Remove:
            return {"remove", "()V", "JNI get Java method remove Failed!"};
        case AdMethod::SetDebugMode:
            return {"setDebugMode", "(Z)V", "JNI get Java method setDebugMode Failed!"};
        case AdMethod::SetLayout:
            return {"setLayout", "(I)V", "JNI get Java method setLayout Failed!"};
        case AdMethod::GetAdViewWidth:
            return {"getAdViewWidth", "()I", "JNI get Java method getAdviewWidth Failed!"};
        case AdMethod::GetAdViewHeight:
            return {"getAdViewHeight", "()I", "JNI get Java method getAdviewHeight Failed!"};
    }
    return {"", "", ""};
}

// Keeps the given order, so entry i of the table and order_[i] are the same method; slot relies on
// this.
std::vector<JavaMethod> javaMethods(std::initializer_list<AdMethod> order, bool showReturnsBool) {
    std::vector<JavaMethod> methods;
    for (AdMethod m : order) methods.push_back(javaMethod(m, showReturnsBool));
    return methods;
}

jboolean toJava(bool b) {
    return b ? JNI_TRUE : JNI_FALSE;
}

}  // namespace

AdBridge::AdBridge(const char* classMissingLine, std::initializer_list<AdMethod> lookupOrder,
                   bool showReturnsBool)
    : order_(lookupOrder),
      showReturnsBool_(showReturnsBool),
      bridge_(javaMethods(lookupOrder, showReturnsBool), classMissingLine, "Cache JNI jobject Java Failed!") {
}

bool AdBridge::init(JNIEnv* env, jobject obj) {
    JNIHelper::getInstance()->init(env);
    return bridge_.init(env, obj);
}

void AdBridge::resetForTests() {
    bridge_.destroy();
}

void AdBridge::deliver(std::function<void()> event) {
    engine::platform::runOnMainThread(std::move(event));
}

// With the order {Preload, Show, Remove}, Show gives 1 and SetLayout gives 3, one past the last
// entry.
size_t AdBridge::slot(AdMethod method) const {
    for (size_t i = 0; i < order_.size(); ++i)
        if (order_[i] == method) return i;
    return order_.size();  // not a method of this bridge: every call skips it
}

void AdBridge::preload() const {
    bridge_.callVoid(slot(AdMethod::Preload));
}
void AdBridge::setAutoShow(bool on) const {
    bridge_.callVoid(slot(AdMethod::SetAutoShow), toJava(on));
}

// The flag picks the call that fits the signature looked up, as JNI needs a different call for a
// boolean and a void method. False from the void branch means there is no answer, not that no ad
// was shown.
bool AdBridge::show() const {
    if (showReturnsBool_) return bridge_.callBoolean(slot(AdMethod::Show));
    bridge_.callVoid(slot(AdMethod::Show));
    return false;
}

bool AdBridge::isAutoShow() const {
    return bridge_.callBoolean(slot(AdMethod::IsAutoShow));
}
bool AdBridge::isPreloaded() const {
    return bridge_.callBoolean(slot(AdMethod::IsPreloaded));
}
void AdBridge::setVisible(bool visible) const {
    bridge_.callVoid(slot(AdMethod::SetVisible), toJava(visible));
}
void AdBridge::remove() const {
    bridge_.callVoid(slot(AdMethod::Remove));
}
void AdBridge::setDebugMode(bool on) const {
    bridge_.callVoid(slot(AdMethod::SetDebugMode), toJava(on));
}
void AdBridge::setLayout(int layout) const {
    bridge_.callVoid(slot(AdMethod::SetLayout), jint(layout));
}
float AdBridge::getAdViewWidth() const {
    return float(bridge_.callInt(slot(AdMethod::GetAdViewWidth)));
}
float AdBridge::getAdViewHeight() const {
    return float(bridge_.callInt(slot(AdMethod::GetAdViewHeight)));
}
