/*
 * Detaches a thread from the JavaVM when it exits, through the destructor of a pthread key;
 * pthreads runs it only in threads that stored a non-null value.
 */
#include "engine/jni/ThreadDetach.h"

#include <pthread.h>

namespace engine::platform {
namespace {

void detach(void* vm) {
    static_cast<JavaVM*>(vm)->DetachCurrentThread();
}

pthread_key_t key() {
    static const pthread_key_t k = [] {
        pthread_key_t made;
        pthread_key_create(&made, &detach);
        return made;
    }();
    return k;
}

}  // namespace

void detachAtThreadExit(JavaVM* vm) {
    pthread_setspecific(key(), vm);
}

bool detachesAtThreadExit() {
    return pthread_getspecific(key()) != nullptr;
}

}  // namespace engine::platform
