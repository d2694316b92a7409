// Every sound of the game, the channels that they play on, and the two switches.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Audio.h"

namespace tovila {

enum class Effect {
  rollsound,
  rollsound1,
  clicksound,
  levelupsound,
  panelsound,
  gameoversound,
  correctsound,
  iconsound,
  skatingsound,
  bubblesound,
  wrongsound,
  mixsound,
  finalsound,
  winnersound,
  panel2sound,
  pointsound,
  cutsound,
  effectsound,
  eatsound,
  teapoursound,
  doorsound,
  beepsound,
  dressupsound,
  timer1sound,
  spraysound,
  mixersound,
  scissorsound,
};

// A channel stands for the sound that was last started on it.
enum class Channel {
  bgChannel,
  btnsoundChannel,
  watersoundChannel,
  timesoundChannel,
  dryersoundChannel,
  subSoundChannel,
  subSoundChannel2,
};

std::optional<Effect> effectNamed(std::string_view name);
// What the effects and the music play, by the sounds' own names.
std::vector<std::string> bankedSounds();
std::optional<Channel> channelNamed(std::string_view name);

class SoundBank {
 public:
  explicit SoundBank(Audio& audio) : audio_(audio) {}

  void play(Effect effect);
  void stop(Channel channel);
  // The channels on which tools loop.
  void stopTools();
  void stopAll();

  // By the sound's own name: once, or until `stopCommon`.
  void playSound(const std::string& name);
  void commonSnd(const std::string& name);
  void stopSound() { stop(Channel::subSoundChannel); }
  void stopCommon() { stop(Channel::subSoundChannel2); }

  void bg1soundChannel() { playMusic("bg1"); }
  void bg2soundChannel() { playMusic("bg2"); }

  bool musicOn() const { return musicOn_; }
  bool effectsOn() const { return effectsOn_; }
  // Switching off stops what loops; switching on starts nothing.
  void setMusicOn(bool on);
  void setEffectsOn(bool on);

  // Silences everything while something outside the game is in front, and brings it back.
  void mute();
  void restore();

 private:
  struct Playing {
    Voice voice = 0;
    bool loops = false;
  };

  void playMusic(const char* name);
  void start(Channel channel, const Sound& sound);

  Audio& audio_;
  std::array<Playing, 7> channels_{};
  bool musicOn_ = true;
  bool effectsOn_ = true;
};

}  // namespace tovila
