/*
 * Starts sounds and remembers, for each channel, the voice last started there and whether it
 * loops. Single sounds and tunes alike pass through `start`, which records the voice that `stop`
 * later needs. `musicOn_` decides whether a tune may start, `effectsOn_` whether effects and
 * sounds asked for by name may. What is asked for while its switch is off is dropped, not kept for
 * later.
 */
#include "shell/SoundBank.h"

#include <algorithm>
#include <limits>

namespace tovila {
namespace {

using enum Channel;

struct EffectRow {
  Effect effect;
  std::string_view name;
  const char* sound;
  Channel channel = btnsoundChannel;
  // Any number above 1 makes `start` treat the sound as a loop.
  int plays = 1;
};

constexpr EffectRow kEffects[] = {
    {Effect::rollsound, "rollsound", "btn"},
    {Effect::rollsound1, "rollsound1", "btn"},
    {Effect::clicksound, "clicksound", "btns"},
    {Effect::levelupsound, "levelupsound", "levelup"},
    {Effect::panelsound, "panelsound", "panel"},
    {Effect::gameoversound, "gameoversound", "gameover"},
    {Effect::correctsound, "correctsound", "correct"},
    {Effect::iconsound, "iconsound", "introsud"},
    {Effect::skatingsound, "skatingsound", "skating"},
    {Effect::bubblesound, "bubblesound", "bubble"},
    {Effect::wrongsound, "wrongsound", "wrong"},
    {Effect::mixsound, "mixsound", "mix"},
    {Effect::finalsound, "finalsound", "finalsnd"},
    {Effect::winnersound, "winnersound", "winner"},
    {Effect::panel2sound, "panel2sound", "panel2"},
    {Effect::pointsound, "pointsound", "point"},
    {Effect::cutsound, "cutsound", "cut"},
    {Effect::effectsound, "effectsound", "effect2"},
    {Effect::eatsound, "eatsound", "eat"},
    {Effect::teapoursound, "teapoursound", "teapour", timesoundChannel, 50},
    {Effect::doorsound, "doorsound", "door"},
    {Effect::beepsound, "beepsound", "beep", watersoundChannel, 1000},
    {Effect::dressupsound, "dressupsound", "dreeupsud1"},
    {Effect::timer1sound, "timer1sound", "timer1", watersoundChannel, 1000},
    {Effect::spraysound, "spraysound", "spray1", watersoundChannel},
    {Effect::mixersound, "mixersound", "mixer", watersoundChannel, 100},
    {Effect::scissorsound, "scissorsound", "scissor", watersoundChannel},
};

constexpr std::pair<std::string_view, Channel> kChannelsThatClipsStop[] = {
    {"btnsoundChannel", btnsoundChannel},
    {"watersoundChannel", watersoundChannel},
    {"timesoundChannel", timesoundChannel},
    {"dryersoundChannel", dryersoundChannel},
};

constexpr double kMusicVolume = 0.4;

}  // namespace

std::optional<Effect> effectNamed(std::string_view name) {
  const auto* row = std::ranges::find(kEffects, name, &EffectRow::name);
  return row == std::end(kEffects) ? std::nullopt : std::optional(row->effect);
}

// A name can occur twice: "btn" does, for rollsound and for rollsound1.
std::vector<std::string> bankedSounds() {
  std::vector<std::string> names{"bg1", "bg2"};
  for (const EffectRow& row : kEffects) names.emplace_back(row.sound);
  return names;
}

std::optional<Channel> channelNamed(std::string_view name) {
  for (const auto& [known, channel] : kChannelsThatClipsStop)
    if (known == name) return channel;
  return std::nullopt;
}

void SoundBank::start(Channel channel, const Sound& sound) {
  // The enumerator's position is the index, so `channels_` needs an entry for each Channel; past
  // the end, `at` throws.
  Playing& playing = channels_.at(static_cast<std::size_t>(channel));
  // A loop that lost its channel could never be stopped.
  if (playing.loops) stop(channel);
  // A sound that plays once is not stopped when another takes over its channel, so quick effects
  // may overlap.
  playing = {audio_.play(sound), sound.plays > 1};
}

void SoundBank::stop(Channel channel) {
  Playing& playing = channels_.at(static_cast<std::size_t>(channel));
  audio_.stop(playing.voice);
  playing = {};
}

void SoundBank::play(Effect effect) {
  // Every Effect needs its row in `kEffects`, because the result of the search is used without a
  // check for the end.
  const EffectRow& row = *std::ranges::find(kEffects, effect, &EffectRow::effect);
  if (effectsOn_) start(row.channel, {row.sound, row.plays});
}

void SoundBank::stopTools() {
  for (const Channel channel : {dryersoundChannel, watersoundChannel, timesoundChannel})
    stop(channel);
}

void SoundBank::stopAll() {
  audio_.stopAll();
  // Forgets the voices as well, so that a later `stop` or `start` does not act on one that has
  // already ended.
  channels_ = {};
}

void SoundBank::playSound(const std::string& name) {
  if (effectsOn_) start(subSoundChannel, {name});
}

void SoundBank::commonSnd(const std::string& name) {
  if (effectsOn_) start(subSoundChannel2, {name, std::numeric_limits<int>::max()});
}

void SoundBank::playMusic(const char* name) {
  stop(bgChannel);
  if (musicOn_)
    start(bgChannel, {.name = name, .plays = 1000, .volume = kMusicVolume, .music = true});
}

void SoundBank::setMusicOn(bool on) {
  musicOn_ = on;
  if (!on) stop(bgChannel);
}

void SoundBank::setEffectsOn(bool on) {
  effectsOn_ = on;
  if (on) return;
  // Effects on btnsoundChannel are left to ring out, as each of them plays only once.
  stopSound();
  stopCommon();
  stopTools();
}

void SoundBank::mute() {
  audio_.setMasterVolume(0);
  stopAll();
}

void SoundBank::restore() {
  // The first tune starts here, whichever one played before `mute`. With the music switched off,
  // only the volume comes back.
  if (musicOn_) {
    stopAll();
    start(bgChannel, {.name = "bg1", .plays = 30, .music = true});
  }
  audio_.setMasterVolume(1);
}

}  // namespace tovila
