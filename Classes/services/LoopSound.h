#pragma once
// Sounds the Java side loops without a gap, named by their asset path.
// Failures to reach Java are logged by the bridge and otherwise ignored.

class LoopSound {
  public:
    static LoopSound* getInstance();

    void preloadLoopSound(const char* path);
    void unloadLoopSound(const char* path);
    void playLoopSound(const char* path, bool loop);
    void pauseLoopSound(const char* path);
    void stopLoopSound(const char* path);
};
