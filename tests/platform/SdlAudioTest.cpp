// The real mixer, with SDL's driver that writes to a file in place of a loudspeaker.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "engine/Background.h"
#include "engine/DataFile.h"
#include "platform/DataFolder.h"
#include "platform/desktop/DecodedMusic.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/headless/Headless.h"
#include "support/Desktop.h"

namespace tovila {
namespace {

// 44100 moments a second of 4 bytes each, which is two channels of 16-bit samples: 176400 bytes.
constexpr std::size_t kBytesInSecond = std::size_t{44100} * 4;
constexpr int kFullScale = 32767;

// Plays into a file in a temporary folder and measures what arrives there. The members are built
// before the constructor's body sets the environment, so these tests need a mixer that opens its
// device later than in its own constructor.
struct Loudspeaker : testing::Test {
  Loudspeaker() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // One millisecond between writes lets the file grow faster than real time, so 20 seconds of
    // sound don't take 20 seconds.
    setenv("SDL_DISKAUDIODELAY", "1", 1);
  }

  // The loudest sample of the seconds to come.
  int peakOfNext(std::size_t seconds) const {
    // What was written before the call is left out. For 2 seconds the wait is for 352800 bytes
    // beyond the present size.
    const std::size_t start = std::filesystem::file_size(file), length = seconds * kBytesInSecond;
    if (!eventually([&] { return std::filesystem::file_size(file) >= start + length; }))
      throw std::runtime_error("nothing is being played");
    std::vector<std::int16_t> samples(length / 2);
    std::memcpy(samples.data(), readDataFile(folder.path(), "heard").data() + start, length);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The negation is done in int, so the lowest sample, -32768, becomes 32768 and doesn't
    // overflow.
    return std::max<int>(-lowest, highest);
  }

  TemporaryFolder folder;
  std::filesystem::path file = folder.path() / "heard";
  MemoryLog log;
  SdlAudio audio{findDataFolder(), log};
};

TEST_F(Loudspeaker, PlaysEffectsOverFullMusicWithoutClippingAndFallsSilentWhenMuted) {
  audio.play({.name = "bg1", .plays = 1000, .music = true});
  for (const char* name : {"ovenopen", "correct"}) audio.play({.name = name, .plays = 100000});
  // Twenty seconds give the effects time to meet loud passages of the music. A peak of 32767 would
  // mean that the sum had reached the limit, and one below half of it that the sound had been
  // turned down too far.
  const int peak = peakOfNext(20);
  EXPECT_GT(peak, kFullScale / 2);
  EXPECT_LT(peak, kFullScale);

  audio.setMasterVolume(0);
  // Sound mixed before the mute may still be on its way to the file, so one second is thrown away
  // before silence is demanded.
  peakOfNext(1);  // what was already mixed
  EXPECT_EQ(peakOfNext(1), 0);
}

// A muted game that has stopped all lets the device go; unmuting finds it again.
TEST_F(Loudspeaker, TheMusicIsHeardAgainAfterAMuteThatStoppedAll) {
  audio.play({.name = "bg1", .plays = 1000, .music = true});
  peakOfNext(1);
  audio.setMasterVolume(0);
  audio.stopAll();
  // The second call finds nothing playing and must do no harm.
  audio.stopAll();
  // The music is asked for while the volume is 0. It must start all the same, since nothing asks
  // for it again after the unmuting.
  audio.play({.name = "bg1", .plays = 1000, .music = true});
  audio.setMasterVolume(1);
  EXPECT_GT(peakOfNext(2), kFullScale / 8);
}

// Music played from memory gives the very samples that the mixer's own decoder does, play after
// play, at any volume, however the sound thread cuts its requests up.
TEST_F(Loudspeaker, MusicInMemoryIsTheMixersOwnDecodingPlayedOverAgain) {
  // The device is opened with one channel at 44100, the same form that the music below is asked
  // for, so that both decodings can be compared byte by byte.
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
  const auto file = findDataFolder() / soundFile("correct");
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  ASSERT_NE(chunk, nullptr);
  const std::span<const std::uint8_t> once(chunk->abuf, chunk->alen);
  for (const int volume : {MIX_MAX_VOLUME, 45}) {
    const auto music = DecodedMusic::open(file, 2, 44100, 1);
    ASSERT_NE(music, nullptr);
    // The wait lets background work finish before the first samples are requested, so that the
    // result doesn't depend on timing.
    awaitBackgroundWork();
    // There is room for three plays but the music is opened for two. Both buffers start as zeros,
    // so the last third must stay silent.
    std::vector<std::uint8_t> heard(once.size() * 3), expected(heard.size());
    // Requests of 1000 bytes take no notice of where a play ends, so one request can hold the end
    // of the first play and the start of the second. The last request is cut to what is left.
    for (std::size_t at = 0; at < heard.size(); at += 1000)
      music->mixInto(&heard[at], static_cast<int>(std::min<std::size_t>(1000, heard.size() - at)),
                     volume);
    for (const std::size_t play : {0U, 1U})
      SDL_MixAudioFormat(&expected[play * once.size()], once.data(), AUDIO_S16SYS,
                         static_cast<Uint32>(once.size()), volume);
    EXPECT_TRUE(heard == expected) << "at volume " << volume;
  }
  Mix_FreeChunk(chunk);
  Mix_CloseAudio();
}

// The clip is accepted with one channel at 44100. Two channels, a rate of 48000, a missing file
// and a file that isn't sound each give null rather than music at the wrong speed or an exception.
TEST(DecodedMusic, IsRefusedForAFileThatIsMissingOrNotOfTheDevicesRateAndChannels) {
  const auto folder = findDataFolder();
  EXPECT_NE(DecodedMusic::open(folder / soundFile("correct"), 1, 44100, 1), nullptr);
  EXPECT_EQ(DecodedMusic::open(folder / soundFile("correct"), 1, 44100, 2), nullptr);
  EXPECT_EQ(DecodedMusic::open(folder / soundFile("correct"), 1, 48000, 1), nullptr);
  EXPECT_EQ(DecodedMusic::open(folder / "nothing.ogg", 1, 44100, 1), nullptr);
  EXPECT_EQ(DecodedMusic::open(folder / "clips" / "cooking" / "gestures.xml", 1, 44100, 1),
            nullptr);
}

}  // namespace
}  // namespace tovila
