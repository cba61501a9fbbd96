#pragma once
// Which audio a run has. A window plays through the sound device (SDL audio
// pulling the engine's mixer); a headless run is silent; `--audio-out FILE`
// sends the mix to a WAV file on the game's audio clock instead of the device,
// in either mode; `--mute` is silence. The looping sounds the app's Java side
// plays (the pan's frying loop) go to the same mixer.

#include <SDL.h>

#include <string>

#include "DesktopProfile.h"
#include "HostOptions.h"

namespace desktop {

class HostAudio {
  public:
    HostAudio() = default;
    HostAudio(const HostAudio&) = delete;
    HostAudio& operator=(const HostAudio&) = delete;
    /// Closes the device before the backend it pulls from can go.
    ~HostAudio();

    /// Gives the engine its backend for the run. False with a message when the
    /// --audio-out file cannot be written; a window without a sound device
    /// logs one line and stays silent.
    bool start(const HostOptions& options, bool window, std::string& error);
    bool deviceOpen() const { return device_ != 0; }

    /// One request of the Java looping-sound player, played through the
    /// engine's mixer when the run has one; a sound that cannot be played logs
    /// one line.
    static void playLoopSound(const LoopSoundRequest& request);

  private:
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace desktop
