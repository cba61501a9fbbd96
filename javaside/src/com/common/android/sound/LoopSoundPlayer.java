package com.common.android.sound;

import standin.support.Answers;

/**
 * Stand-in of the app's looping-sound player: static methods taking the
 * sound's asset path; records every call.
 */
public class LoopSoundPlayer {
    public static void preloadLoopSounds(String path) {
        Answers.call("LoopSoundPlayer.preloadLoopSounds", path);
    }

    public static void unloadLoopSounds(String path) {
        Answers.call("LoopSoundPlayer.unloadLoopSounds", path);
    }

    public static void playLoopSound(String path, boolean loop) {
        Answers.call("LoopSoundPlayer.playLoopSound", path, loop);
    }

    public static void pauseLoopSound(String path) {
        Answers.call("LoopSoundPlayer.pauseLoopSound", path);
    }

    public static void stopLoopSound(String path) {
        Answers.call("LoopSoundPlayer.stopLoopSound", path);
    }
}
