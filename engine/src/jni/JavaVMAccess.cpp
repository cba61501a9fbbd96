/*
 * Keeps one process-wide JavaVM pointer in an atomic: the release store pairs with the acquire
 * load, and readers get null until one is set.
 */
#include "engine/jni/JavaVMAccess.h"

#include <atomic>

namespace engine::platform {
namespace {
std::atomic<JavaVM*>& slot() {
    static std::atomic<JavaVM*> vm{nullptr};
    return vm;
}
}  // namespace

JavaVM* javaVM() {
    return slot().load(std::memory_order_acquire);
}

void setJavaVM(JavaVM* vm) {
    slot().store(vm, std::memory_order_release);
}

}  // namespace engine::platform
