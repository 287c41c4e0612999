/*
 * Plays tones through an SDL audio device that is opened on demand. tone and silence only change
 * the wave's frequency; SDL's audio thread pulls the samples through audioCallback, hence the
 * device lock around each change. whileWaiting closes the device after a silent spell, and the
 * next tone opens it again.
 */
#include "platform/frontends/window/sdl_speaker.h"

#include <algorithm>

namespace platform::window {

void SdlSpeaker::tone(int frequencyHz) {
  if (!openAudio()) return;
  sdl_.SDL_LockAudioDevice(audio_);
  wave_.setFrequency(frequencyHz);
  sdl_.SDL_UnlockAudioDevice(audio_);
  // A newly opened device starts paused; on a running one this changes nothing.
  sdl_.SDL_PauseAudioDevice(audio_, 0);
}

void SdlSpeaker::silence() {
  if (audio_ == 0) return;
  sdl_.SDL_LockAudioDevice(audio_);
  const bool wasSounding = wave_.frequencyHz() > 0;
  wave_.setFrequency(0);
  sdl_.SDL_UnlockAudioDevice(audio_);
  // Only the change from sounding to silent starts the idle time, so repeated calls do not
  // postpone the closing.
  if (wasSounding) silentSinceMs_ = clock_.monotonicMs();
}

std::int64_t SdlSpeaker::whileWaiting(std::int64_t nowMs) {
  if (audio_ == 0 || wave_.frequencyHz() > 0) return -1;
  if (nowMs - silentSinceMs_ >= idleCloseMs) {
    closeAudio();
    return -1;
  }
  // Time left until closing: silent since 1000, asked at 2500, gives 500. -1 above means there is
  // nothing to wait for.
  return std::max<std::int64_t>(1, silentSinceMs_ + idleCloseMs - nowMs);
}

void SdlSpeaker::audioCallback(void* self, Uint8* stream, int length) {
  // SDL gives the length in bytes, fill counts samples.
  static_cast<SdlSpeaker*>(self)->wave_.fill(reinterpret_cast<std::int16_t*>(stream),
                                             length / static_cast<int>(sizeof(std::int16_t)));
}

bool SdlSpeaker::openAudio() {
  if (audio_ != 0) return true;
  if (audioFailed_) return false;
  if (sdl_.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    audioFailed_ = true;  // no sound on this machine: tones stay silent
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = sampleRateHz;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = bufferSamples;
  wanted.callback = &SdlSpeaker::audioCallback;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  // With no format changes allowed, SDL converts as needed, so got can go unread.
  audio_ = sdl_.SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (audio_ == 0) {
    sdl_.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioFailed_ = true;
    return false;
  }
  return true;
}

void SdlSpeaker::closeAudio() {
  if (audio_ == 0) return;
  sdl_.SDL_CloseAudioDevice(audio_);
  sdl_.SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio_ = 0;
  wave_.setFrequency(0);
}

}  // namespace platform::window
