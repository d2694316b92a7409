/*
 * Runs the sound bank alone on an audio device in memory, which records what was started and what
 * still sounds. Each test gets a new pair of them.
 */
#include <gmock/gmock.h>

#include "platform/headless/Headless.h"
#include "shell/SoundBank.h"

namespace tovila {
namespace {

using testing::ElementsAre;

struct SoundBankTest : testing::Test {
  MemoryAudio audio;
  SoundBank sounds{audio};
};

TEST_F(SoundBankTest, SwitchingEffectsOffEndsTheLoopsAndStartsNothingMore) {
  sounds.bg1soundChannel();
  sounds.play(Effect::timer1sound);
  sounds.play(Effect::teapoursound);
  sounds.commonSnd("Mixer");
  sounds.setEffectsOn(false);
  sounds.play(Effect::mixersound);
  sounds.playSound("egg");
  sounds.setEffectsOn(true);
  EXPECT_TRUE(audio.loops().empty());
  // The four are bg1, the two loops and the Mixer sound. The two calls made while effects were off
  // add nothing, and switching them on again revives no loop.
  EXPECT_EQ(audio.started.size(), 4);
  EXPECT_NE(audio.music(), nullptr);
}

TEST_F(SoundBankTest, ALoopNeverOutlivesItsPlaceOnAChannel) {
  sounds.play(Effect::mixersound);
  // Both effects use the same channel, so the second start has to end the first loop.
  sounds.play(Effect::timer1sound);
  EXPECT_THAT(audio.loops(), ElementsAre("timer1"));
}

TEST_F(SoundBankTest, RestoringBringsBackTheFirstTrackOnlyIfMusicIsOn) {
  sounds.bg2soundChannel();
  EXPECT_EQ(audio.music()->volume, 0.4);
  sounds.mute();
  EXPECT_EQ(audio.masterVolume, 0);
  EXPECT_TRUE(audio.sounding.empty());
  sounds.restore();
  const Sound& music = *audio.music();
  // The track that was muted was bg2 at 0.4, yet bg1 returns, at full volume and with 30 plays.
  EXPECT_EQ(std::tie(music.name, music.plays, music.volume), std::tuple("bg1", 30, 1.0));

  sounds.setMusicOn(false);
  sounds.mute();
  sounds.restore();
  EXPECT_EQ(audio.music(), nullptr);
  EXPECT_EQ(audio.masterVolume, 1);
}

}  // namespace
}  // namespace tovila
