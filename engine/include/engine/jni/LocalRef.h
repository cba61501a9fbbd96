#pragma once
// Deletes a JNI local reference when it goes out of scope, on every path, so
// a long-lived attached native thread (which never returns to Java to drop
// its local references) does not pile them up.
//
//   LocalRef<jstring> text(env, env->NewStringUTF(s.c_str()));
//   env->CallVoidMethod(obj, id, text.get());

#include <jni.h>

#include <utility>

namespace engine::platform {

template <typename T = jobject>
class LocalRef {
  public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    ~LocalRef() { reset(); }
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        if (this != &other) {
            reset();
            env_ = other.env_;
            ref_ = std::exchange(other.ref_, nullptr);
        }
        return *this;
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;

    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }
    /// Gives the reference up without deleting it (for example to return it to Java).
    T release() { return std::exchange(ref_, nullptr); }
    void reset() {
        if (ref_) env_->DeleteLocalRef(std::exchange(ref_, nullptr));
    }

  private:
    JNIEnv* env_ = nullptr;
    T ref_ = nullptr;
};

}  // namespace engine::platform
