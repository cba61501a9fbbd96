#pragma once
// Wires the engine's services into the frame loop and the application's
// lifecycle: audio and HTTP tick with the frames; going to the background
// pauses the playing effects and flushes the settings, coming back resumes the
// effects; the director's end shuts the HTTP client down and flushes the
// settings; HTTP callbacks and Java-side events reach the main thread through
// the scheduler's queue; Application::openURL goes to the URL opener.
//
// The host, the native entry point and the test harness call it before the
// first frame. Safe to call again: hooks are added once, the hand-offs are
// set anew (tests reset them).

namespace engine {

void installEngineServices();

}  // namespace engine
