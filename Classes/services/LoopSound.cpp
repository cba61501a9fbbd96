/*
 * Passes each call on unchanged to the matching bridge function, through one instance made on
 * first use; no path or playing state is kept here.
 */
#include "LoopSound.h"

#include "android/LoopSoundJNI.h"

LoopSound* LoopSound::getInstance() {
    static LoopSound instance;
    return &instance;
}

void LoopSound::preloadLoopSound(const char* path) {
    preloadLoopSoundJNI(path);
}
void LoopSound::unloadLoopSound(const char* path) {
    unloadLoopSoundJNI(path);
}
void LoopSound::playLoopSound(const char* path, bool loop) {
    playLoopSoundJNI(path, loop);
}
void LoopSound::pauseLoopSound(const char* path) {
    pauseLoopSoundJNI(path);
}
void LoopSound::stopLoopSound(const char* path) {
    stopLoopSoundJNI(path);
}
