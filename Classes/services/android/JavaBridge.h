#pragma once
// The registration record of one bridge to a Java object: global references
// to the object and its class and the ids of the Java methods the bridge
// calls, looked up in a fixed order when the Java object registers.
//
// The record is immutable and swapped atomically, so a registration, a
// destroy and calls may happen on different threads: a call works on the
// record it loaded, and a replaced record releases its global references
// when its last user drops it. A lookup that fails keeps the ids found so
// far; a call whose id is missing is skipped, never made.

#include <jni.h>

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "JNIHelper.h"

/// One Java method a bridge calls, with the line logged when the class lacks it.
struct JavaMethod {
    const char* name;
    const char* signature;
    const char* missingLine;
};

class JavaBridge {
  public:
    /// The usual order caches the object before the methods; the permission bridge looks
    /// its method up first and caches the object last.
    enum class Order { ObjectFirst, MethodsFirst };

    JavaBridge(std::vector<JavaMethod> methods, const char* classMissingLine, const char* objectMissingLine,
               Order order = Order::ObjectFirst);

    /// Caches the object, its class and the method ids; true when everything was found.
    /// A lookup failing before the object is cached leaves the previous record in place.
    bool init(JNIEnv* env, jobject obj);
    /// Back to unregistered; the record's global references go with its last user.
    void destroy();

    bool isRegistered() const;
    /// Registered and the method's id was found.
    bool hasMethod(size_t method) const;

    /// Runs fn(env, object, methodId) when registered with the method's id and an environment;
    /// false when skipped or when the call left a Java exception (logged and cleared).
    template <class Fn>
    bool with(size_t method, Fn&& fn) const {
        std::shared_ptr<const Record> record = record_.load();
        if (!record || !record->object || method >= record->ids.size() || !record->ids[method]) return false;
        JNIEnv* env = JNIHelper::getJNIEnv();
        if (!env) return false;
        fn(env, record->object, record->ids[method]);
        return !JNIHelper::clearException(env, methods_[method].name);
    }

    template <class... Args>
    bool callVoid(size_t method, Args... args) const {
        return with(method,
                    [&](JNIEnv* env, jobject obj, jmethodID id) { env->CallVoidMethod(obj, id, args...); });
    }
    /// False when skipped or the Java method threw.
    bool callBoolean(size_t method) const;
    int callInt(size_t method) const;
    float callFloat(size_t method, float fallback) const;
    /// The returned Java string as UTF-8; "" for null or when skipped.
    std::string callString(size_t method) const;
    /// Calls a method taking one string argument.
    bool callWithString(size_t method, const std::string& text) const;

  private:
    struct Record {
        jclass cls = nullptr;
        jobject object = nullptr;
        std::vector<jmethodID> ids;
        ~Record();
    };

    /// Looks up the ids in order into the record; false at the first missing one (logged).
    bool lookUpMethods(JNIEnv* env, Record& record) const;
    void publish(std::shared_ptr<Record> record);

    std::vector<JavaMethod> methods_;
    const char* classMissingLine_;
    const char* objectMissingLine_;
    Order order_;
    std::atomic<std::shared_ptr<const Record>> record_;
};
