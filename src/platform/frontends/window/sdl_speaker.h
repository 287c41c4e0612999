// The window frontend's speaker: the square wave through SDL audio. The
// audio device is opened for the first tone and given back after two silent
// seconds, so that an idle program keeps no audio thread busy.
#pragma once

#include <cstdint>

#include "internal/clock.h"
#include "internal/speaker.h"
#include "platform/frontends/window/sdl_library.h"
#include "platform/frontends/window/square_wave.h"

namespace platform::window {

class SdlSpeaker final : public Speaker {
 public:
  static constexpr int sampleRateHz = 44100;
  static constexpr int bufferSamples = 512;  // about 12 ms: a tone starts and stops promptly
  static constexpr std::int64_t idleCloseMs = 2000;

  SdlSpeaker(const SdlFunctions& sdl, Clock& clock) : sdl_(sdl), clock_(clock), wave_(sampleRateHz) {}
  ~SdlSpeaker() override = default;  // see WindowDisplay: nothing is done without shutdown
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  void tone(int frequencyHz) override;
  void silence() override;
  std::int64_t whileWaiting(std::int64_t nowMs) override;
  void shutdown() override { closeAudio(); }

 private:
  static void audioCallback(void* self, Uint8* stream, int length);
  bool openAudio();
  void closeAudio();

  const SdlFunctions& sdl_;
  Clock& clock_;
  SDL_AudioDeviceID audio_ = 0;
  bool audioFailed_ = false;
  SquareWave wave_;
  std::int64_t silentSinceMs_ = 0;
};

}  // namespace platform::window
