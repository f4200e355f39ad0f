/*
 * Two threads meet at mixer_: SDL's audio thread pulls stereo float frames through callback(), and
 * the game's calls change voices under a Lock on the same device, so neither sees the other's
 * half-made change. open() starts the audio subsystem, opens the device, builds the mixer at the
 * rate SDL granted and only then unpauses. Apart from play(), the voice and listener methods just
 * forward to the mixer while holding the lock.
 */
#include "backends/sdl_gl/sdl_audio_device.hpp"

#include <SDL2/SDL.h>

#include <utility>
#include <vector>

#include "engine/audio/null_audio_device.hpp"
#include "engine/core/log.hpp"

namespace sky {

// Scoped hold on the device: the callback cannot run while one exists, so a long scope could
// starve the output. Copying is barred because a copy would unlock a second time.
class SdlAudioDevice::Lock {
 public:
  explicit Lock(std::uint32_t dev) : dev_(dev) { SDL_LockAudioDevice(dev_); }
  ~Lock() { SDL_UnlockAudioDevice(dev_); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  std::uint32_t dev_;
};

std::unique_ptr<AudioDevice> SdlAudioDevice::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warn(std::string("no audio (") + SDL_GetError() + "): running silent");
    return std::make_unique<NullAudioDevice>();
  }
  std::unique_ptr<SdlAudioDevice> d(new SdlAudioDevice());
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &SdlAudioDevice::callback;
  want.userdata = d.get();
  // Only the rate may differ from the request; SDL converts any other difference itself, so
  // callback() can count on interleaved stereo floats.
  d->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (d->device_ == 0) {
    Log::warn(std::string("no audio device (") + SDL_GetError() + "): running silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<NullAudioDevice>();
  }
  // Clips are made at the device's own rate so nothing is resampled while mixing.
  d->mixer_ = std::make_unique<AudioMixer>(have.freq);
  // SDL opens devices paused; mixer_ is set by now, so the first callback after this has something
  // to mix.
  SDL_PauseAudioDevice(d->device_, 0);
  Log::info("audio " + std::to_string(have.freq) + " Hz on " +
            std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
  return d;
}

SdlAudioDevice::~SdlAudioDevice() {
  // Closing ends the callbacks, which use mixer_; the mixer itself is destroyed after this body.
  if (device_) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::callback(void* self, std::uint8_t* stream, int len) {
  // SDL holds the device lock around this call.
  auto* d = static_cast<SdlAudioDevice*>(self);
  // A frame is one float for each of two channels, 8 bytes: a len of 8192 gives 1024 frames.
  const int frames = len / static_cast<int>(2 * sizeof(float));
  if (!d->mixer_) {
    SDL_memset(stream, 0, static_cast<std::size_t>(len));
    return;
  }
  d->mixer_->mix(reinterpret_cast<float*>(stream), frames);
}

VoiceId SdlAudioDevice::play(ClipHandle clip, const VoiceParams& params) {
  // A clip is made the first time it plays, before taking the lock: the mixing goes on meanwhile.
  std::vector<std::int16_t> made;
  if (mixer_->needs_samples(clip)) made = AudioMixer::make_samples(clip, mixer_->sample_rate());
  Lock l(device_);
  // made stays empty when the mixer needed nothing. Handing over the samples and starting the
  // voice share one lock, so no mixing falls between them.
  if (!made.empty()) mixer_->give_samples(clip, std::move(made));
  return mixer_->play(clip, params);
}
void SdlAudioDevice::stop(VoiceId voice) {
  Lock l(device_);
  mixer_->stop(voice);
}
void SdlAudioDevice::stop_all() {
  Lock l(device_);
  mixer_->stop_all();
}
bool SdlAudioDevice::is_playing(VoiceId voice) const {
  Lock l(device_);
  return mixer_->is_playing(voice);
}
void SdlAudioDevice::set_volume(VoiceId voice, float volume) {
  Lock l(device_);
  mixer_->set_volume(voice, volume);
}
void SdlAudioDevice::set_pitch(VoiceId voice, float pitch) {
  Lock l(device_);
  mixer_->set_pitch(voice, pitch);
}
void SdlAudioDevice::set_position(VoiceId voice, std::optional<glm::vec3> position) {
  Lock l(device_);
  mixer_->set_position(voice, position);
}
void SdlAudioDevice::set_listener(glm::vec3 position, glm::quat rotation) {
  Lock l(device_);
  mixer_->set_listener(position, rotation);
}
void SdlAudioDevice::set_listener_paused(bool paused) {
  Lock l(device_);
  mixer_->set_listener_paused(paused);
}
bool SdlAudioDevice::listener_paused() const {
  Lock l(device_);
  return mixer_->listener_paused();
}
void SdlAudioDevice::set_global_volume(float volume) {
  Lock l(device_);
  mixer_->set_global_volume(volume);
}
float SdlAudioDevice::global_volume() const {
  Lock l(device_);
  return mixer_->global_volume();
}

}  // namespace sky
