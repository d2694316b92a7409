/*
 * Plays effects on mixer channels and one piece of music at a time. Each start records its voice
 * number and volume in the slot it uses, in `channels_` or `music_`, and that is how `stop` and
 * `setMasterVolume` find it later. After `stopAll` at zero master volume the device is closed, and
 * the next `play` opens it again. The sound thread reads `decoded_`, so the music is unhooked
 * before that pointer changes.
 */
#include "platform/desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace tovila {
namespace {

// The mixer only adds its channels up, so room is left for the music and several effects at once.
constexpr double kHeadroom = 0.6;

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path dataFolder, Log& log)
    : dataFolder_(std::move(dataFolder)), log_(log) {}

SdlAudio::~SdlAudio() {
  if (state_ == State::Open) rest();
  if (state_ != State::Resting) return;
  effects_.clear();
  track_.reset();
  Mix_Quit();
}

bool SdlAudio::open() {
  // `Untried` and `Resting` go on to open the device. `Unavailable` is final, so a missing device
  // is logged once and not at every sound.
  if (state_ == State::Open || state_ == State::Unavailable) return state_ == State::Open;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log_.write(std::string("[Audio] playing without sound: ") + Mix_GetError());
    state_ = State::Unavailable;
    return false;
  }
  // The mixer gets as many channels as there are slots, so each channel number it gives is a valid
  // index into `channels_`.
  Mix_AllocateChannels(static_cast<int>(channels_.size()));
  state_ = State::Open;
  return true;
}

void SdlAudio::rest() {
  Mix_HaltChannel(-1);
  stopMusic();
  Mix_CloseAudio();
  state_ = State::Resting;
}

int SdlAudio::level(double volume) const {
  // The mixer's full volume is 128. At volume 1 and master volume 1 this gives 76.8, cut to 76;
  // with both at 0.5 it gives 19.
  return static_cast<int>(volume * masterVolume_ * kHeadroom * MIX_MAX_VOLUME);
}

SdlAudio::Playing* SdlAudio::startEffect(const Sound& sound) {
  // An effect is read once and kept under its name. A failed load leaves an empty pointer, so the
  // next start tries again.
  auto& chunk = effects_[sound.name];
  if (!chunk)
    chunk.reset(Mix_LoadWAV((dataFolder_ / soundFile(sound.name)).c_str()), Mix_FreeChunk);
  // This is -1 when all channels are busy. The new effect is then dropped, and none that is
  // playing is cut off.
  const int channel = Mix_GroupAvailable(-1);
  if (!chunk || channel < 0) return nullptr;
  Mix_Volume(channel, level(sound.volume));
  // The mixer counts the repeats after the first play, so 3 plays are 2 loops. `Mix_PlayMusic`
  // takes the number of plays itself.
  return Mix_PlayChannel(channel, chunk.get(), sound.plays - 1) < 0 ? nullptr
                                                                    : &channels_.at(channel);
}

SdlAudio::Playing* SdlAudio::startMusic(const Sound& sound) {
  stopMusic();
  const auto file = dataFolder_ / soundFile(sound.name);
  int rate = 0;
  int channels = 0;
  Uint16 format = 0;
  // Decoded music is tried only when the device took 16-bit samples in the machine's byte order.
  // Otherwise `decoded_` stays null, as `stopMusic` left it, and the mixer streams the file.
  if (Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS)
    decoded_ = DecodedMusic::open(file, sound.plays, rate, channels);
  if (decoded_) {
    // Set before the hook, since the sound thread may call `mixMusic` as soon as it is there.
    decodedLevel_ = level(sound.volume);
    Mix_HookMusic(&SdlAudio::mixMusic, this);
    return &music_;
  }
  track_.reset(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
  Mix_VolumeMusic(level(sound.volume));
  return track_ && Mix_PlayMusic(track_.get(), sound.plays) == 0 ? &music_ : nullptr;
}

// The sound thread asks for the music in place of the mixer's own, and only while it is hooked,
// so the music it reads is not replaced under it.
void SdlAudio::mixMusic(void* audio, std::uint8_t* stream, int bytes) {
  auto& self = *static_cast<SdlAudio*>(audio);
  self.decoded_->mixInto(stream, bytes, self.decodedLevel_);
}

void SdlAudio::stopMusic() {
  // The hook goes first, as `mixMusic` uses `decoded_` without testing it for null.
  Mix_HookMusic(nullptr, nullptr);
  if (decoded_) decoded_->abandon();
  decoded_.reset();
  Mix_HaltMusic();
}

Voice SdlAudio::play(const Sound& sound) {
  if (!open()) return 0;
  Playing* playing = sound.music ? startMusic(sound) : startEffect(sound);
  if (!playing) {
    log_.write("[Audio] cannot play " + sound.name + ": " + Mix_GetError());
    return 0;
  }
  *playing = {++lastVoice_, sound.volume};
  return lastVoice_;
}

void SdlAudio::stop(Voice voice) {
  // `play` returns 0 for a sound that did not start, and unused slots hold 0 too, so without this
  // test they would all match.
  if (voice == 0) return;
  if (voice == music_.voice) stopMusic();
  // A slot keeps its voice after its effect has ended, until another start takes the channel.
  // Halting a channel that has ended does nothing.
  for (int channel = 0; channel < std::ssize(channels_); ++channel)
    if (channels_[channel].voice == voice) Mix_HaltChannel(channel);
}

void SdlAudio::stopAll() {
  if (state_ != State::Open) return;
  // Silence needs no device. The effects that were read stay, as it opens in the same format.
  if (masterVolume_ == 0) return rest();
  Mix_HaltChannel(-1);
  stopMusic();
}

void SdlAudio::setMasterVolume(double volume) {
  masterVolume_ = volume;
  if (state_ != State::Open) return;
  // Only one of the two kinds of music can be playing, so both levels are set without asking
  // which.
  Mix_VolumeMusic(level(music_.volume));
  decodedLevel_ = level(music_.volume);
  for (int channel = 0; channel < std::ssize(channels_); ++channel)
    Mix_Volume(channel, level(channels_[channel].volume));
}

}  // namespace tovila
