/*
 * Keeps the link to one Java object and makes the calls on it. init builds a private Record and
 * publishes it whole; the call helpers go through with, which loads that record, checks the id and
 * clears any Java exception afterwards. Since a published record isn't modified, readers need no
 * lock, and shared ownership keeps its references alive until a running call ends.
 */
#include "JavaBridge.h"

#include <android/log.h>

JavaBridge::JavaBridge(std::vector<JavaMethod> methods, const char* classMissingLine,
                       const char* objectMissingLine, Order order)
    : methods_(std::move(methods)),
      classMissingLine_(classMissingLine),
      objectMissingLine_(objectMissingLine),
      order_(order) {}

// Runs on whichever thread drops the last share, possibly one the VM doesn't know, so the
// environment is fetched here and not remembered from init.
JavaBridge::Record::~Record() {
    if (!cls && !object) return;
    JNIEnv* env = JNIHelper::getJNIEnv();
    if (!env) {
        JNIHelper::logError("no JNI environment: the global references of a bridge are left behind");
        return;
    }
    JNIHelper::deleteGlobalRef(env, object);
    JNIHelper::deleteGlobalRef(env, cls);
}

bool JavaBridge::init(JNIEnv* env, jobject obj) {
    if (!env) return false;
    jclass localClass = obj ? env->GetObjectClass(obj) : nullptr;
    if (JNIHelper::dropException(env) || !localClass) {
        JNIHelper::logError(classMissingLine_);
        return false;
    }
    auto record = std::make_shared<Record>();
    // One slot for each method, null until found, so an index means the same method in ids and in
    // methods_.
    record->ids.assign(methods_.size(), nullptr);
    // makeGlobalRef also deletes localClass, which must not be used below.
    record->cls = static_cast<jclass>(JNIHelper::makeGlobalRef(env, localClass));
    if (!record->cls) {
        JNIHelper::logError(classMissingLine_);
        return false;
    }

    if (order_ == Order::MethodsFirst && !lookUpMethods(env, *record)) {
        JNIHelper::deleteGlobalRef(env, record->cls);  // nothing cached: the previous record stays
        // Nulled so that ~Record doesn't delete the same global reference again.
        record->cls = nullptr;
        return false;
    }
    // Consumes the caller's local reference: obj is invalid after this line.
    record->object = JNIHelper::makeGlobalRef(env, obj);
    if (!record->object) {
        JNIHelper::logError(objectMissingLine_);
        JNIHelper::deleteGlobalRef(env, record->cls);
        record->cls = nullptr;
        return false;
    }
    // With ObjectFirst the record is published even when a lookup fails. If the second of three
    // methods is missing, ids holds {id, null, null}: init returns false, yet isRegistered and
    // hasMethod(0) are true, while methods 1 and 2 are skipped.
    const bool complete = order_ == Order::MethodsFirst || lookUpMethods(env, *record);
    publish(std::move(record));
    return complete;
}

bool JavaBridge::lookUpMethods(JNIEnv* env, Record& record) const {
    for (size_t i = 0; i < methods_.size(); ++i) {
        jmethodID id = env->GetMethodID(record.cls, methods_[i].name, methods_[i].signature);
        // A failed GetMethodID leaves NoSuchMethodError pending, which has to be cleared before
        // the next JNI call.
        if (JNIHelper::dropException(env) || !id) {
            JNIHelper::logError(methods_[i].missingLine);
            return false;
        }
        record.ids[i] = id;
    }
    return true;
}

void JavaBridge::publish(std::shared_ptr<Record> record) {
    record_.store(std::move(record));
}

void JavaBridge::destroy() {
    // Calls already under way hold their own share and finish on the old record.
    record_.store(nullptr);
}

bool JavaBridge::isRegistered() const {
    std::shared_ptr<const Record> record = record_.load();
    return record && record->object;
}

bool JavaBridge::hasMethod(size_t method) const {
    std::shared_ptr<const Record> record = record_.load();
    return record && record->object && method < record->ids.size() && record->ids[method];
}

bool JavaBridge::callBoolean(size_t method) const {
    jboolean result = JNI_FALSE;
    const bool ok = with(
        method, [&](JNIEnv* env, jobject obj, jmethodID id) { result = env->CallBooleanMethod(obj, id); });
    // The value returned by a call that threw has no meaning, so ok is required as well.
    return ok && result != JNI_FALSE;
}

int JavaBridge::callInt(size_t method) const {
    jint result = 0;
    const bool ok =
        with(method, [&](JNIEnv* env, jobject obj, jmethodID id) { result = env->CallIntMethod(obj, id); });
    return ok ? result : 0;
}

float JavaBridge::callFloat(size_t method, float fallback) const {
    jfloat result = fallback;
    const bool ok =
        with(method, [&](JNIEnv* env, jobject obj, jmethodID id) { result = env->CallFloatMethod(obj, id); });
    // The fallback covers both a skipped call and one that threw, when result may have been
    // overwritten.
    return ok ? result : fallback;
}

std::string JavaBridge::callString(size_t method) const {
    std::string out;
    with(method, [&](JNIEnv* env, jobject obj, jmethodID id) {
        engine::platform::LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(obj, id)));
        // Checked here because toString makes further JNI calls, before with does its own check.
        if (!JNIHelper::clearException(env, methods_[method].name))
            out = JNIHelper::toString(env, text.get());
    });
    return out;
}

bool JavaBridge::callWithString(size_t method, const std::string& text) const {
    // newString clears its own exception, so with would report success although no call was made;
    // made carries that failure out. If with skips the lambda, made stays true and ok is false.
    bool made = true;
    const bool ok = with(method, [&](JNIEnv* env, jobject obj, jmethodID id) {
        engine::platform::LocalRef<jstring> arg = JNIHelper::newString(env, text);
        made = static_cast<bool>(arg);
        if (made) env->CallVoidMethod(obj, id, arg.get());
    });
    return ok && made;
}
