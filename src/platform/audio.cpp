/*
 * Supplies the two outputs for the mixer: one plays through SDL, the other makes no sound but
 * keeps time. openAudioDevice falls back to the silent one, so its callers get an Audio either
 * way.
 */
#include "platform/audio.h"

#include <SDL.h>

#include "platform/log.h"
#include "platform/mixer.h"

namespace tulvex {
namespace {

constexpr Uint16 kDeviceFrames = 1024;

class SilentAudio : public Mixer {
 public:
  SilentAudio() : Mixer(false) {}

  void update(double ms) override {
    // No device pulls samples here, so playback is moved on by the elapsed time instead.
    skip(ms);
    Mixer::update(ms);
  }
};

class DeviceAudio : public Mixer {
 public:
  DeviceAudio() : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec wanted{.freq = kRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kDeviceFrames,
                               .callback = &DeviceAudio::fill,
                               .userdata = this};
    // With no changes allowed, SDL converts to what the hardware needs, and the mixer can rely on
    // stereo floats at kRate.
    if (started_) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (opened()) keepReadingAhead();
  }

  ~DeviceAudio() override {
    // Closing the device ends the callbacks, which use this object, before the Mixer base is
    // destroyed.
    if (opened()) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool opened() const { return device_ != 0; }
  void setPaused(bool paused) override { SDL_PauseAudioDevice(device_, paused); }

 private:
  // SDL calls this on its audio thread with a size in bytes: 1024 stereo frames are 8192 bytes, or
  // 2048 floats.
  static void fill(void* self, Uint8* bytes, int size) {
    static_cast<DeviceAudio*>(self)->mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  }

  bool started_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<Audio> openAudioDevice() {
  auto device = std::make_unique<DeviceAudio>();
  if (!device->opened()) {
    logLine("There is no sound device; the game stays silent.");
    return makeSilentAudio();
  }
  // SDL opens a device paused, so no sound is requested before this.
  device->setPaused(false);
  return device;
}

std::unique_ptr<Audio> makeSilentAudio() { return std::make_unique<SilentAudio>(); }

}  // namespace tulvex
