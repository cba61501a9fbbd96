package standin.variants;

import standin.support.Answers;

/**
 * Variant of LoopSoundPlayer without pauseLoopSound; the loop-sound bridge
 * reaches it through its test-only class-path override.
 */
public class LoopSoundNoPause {
    public static void preloadLoopSounds(String path) {
        Answers.call("LoopSoundNoPause.preloadLoopSounds", path);
    }

    public static void unloadLoopSounds(String path) {
        Answers.call("LoopSoundNoPause.unloadLoopSounds", path);
    }

    public static void playLoopSound(String path, boolean loop) {
        Answers.call("LoopSoundNoPause.playLoopSound", path, loop);
    }

    public static void stopLoopSound(String path) {
        Answers.call("LoopSoundNoPause.stopLoopSound", path);
    }
}
