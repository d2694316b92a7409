// Sound through SDL2_mixer. The device is opened for the first sound; without one, all is silent.
// While the game is muted and nothing plays, the device is closed, so that a game in the
// background costs nothing.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/desktop/DecodedMusic.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace tovila {

class SdlAudio : public Audio {
 public:
  SdlAudio(std::filesystem::path dataFolder, Log& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  Voice play(const Sound& sound) override;
  void stop(Voice voice) override;
  void stopAll() override;
  void setMasterVolume(double volume) override;

 private:
  enum class State { Untried, Open, Resting, Unavailable };
  struct Playing {
    Voice voice = 0;
    double volume = 1;
  };

  bool open();
  // Stops all and closes the device.
  void rest();
  Playing* startEffect(const Sound& sound);
  Playing* startMusic(const Sound& sound);
  void stopMusic();
  static void mixMusic(void* audio, std::uint8_t* stream, int bytes);
  int level(double volume) const;

  std::filesystem::path dataFolder_;
  Log& log_;
  State state_ = State::Untried;
  double masterVolume_ = 1;
  Voice lastVoice_ = 0;
  std::array<Playing, 32> channels_;
  Playing music_;
  std::map<std::string, std::shared_ptr<Mix_Chunk>> effects_;
  // Music is played from memory where it can be, else streamed by the mixer.
  std::shared_ptr<DecodedMusic> decoded_;
  std::atomic<int> decodedLevel_ = 0;
  std::shared_ptr<_Mix_Music> track_;
};

}  // namespace tovila
