// The real mixer, with SDL's driver that writes to a file in place of a loudspeaker.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/DataFile.h"
#include "platform/DataFolder.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/headless/Headless.h"
#include "support/Desktop.h"

namespace tovila {
namespace {

constexpr std::size_t kBytesInSecond = std::size_t{44100} * 4;
constexpr int kFullScale = 32767;

struct Loudspeaker : testing::Test {
  Loudspeaker() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
  }

  // The loudest sample of the seconds to come.
  int peakOfNext(std::size_t seconds) const {
    const std::size_t start = std::filesystem::file_size(file), length = seconds * kBytesInSecond;
    if (!eventually([&] { return std::filesystem::file_size(file) >= start + length; }))
      throw std::runtime_error("nothing is being played");
    std::vector<std::int16_t> samples(length / 2);
    std::memcpy(samples.data(), readDataFile(folder.path(), "heard").data() + start, length);
    const auto [lowest, highest] = std::ranges::minmax(samples);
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
  const int peak = peakOfNext(20);
  EXPECT_GT(peak, kFullScale / 2);
  EXPECT_LT(peak, kFullScale);

  audio.setMasterVolume(0);
  peakOfNext(1);  // what was already mixed
  EXPECT_EQ(peakOfNext(1), 0);
}

// A muted game that has stopped all lets the device go; unmuting finds it again.
TEST_F(Loudspeaker, TheMusicIsHeardAgainAfterAMuteThatStoppedAll) {
  audio.play({.name = "bg1", .plays = 1000, .music = true});
  peakOfNext(1);
  audio.setMasterVolume(0);
  audio.stopAll();
  audio.stopAll();
  audio.play({.name = "bg1", .plays = 1000, .music = true});
  audio.setMasterVolume(1);
  EXPECT_GT(peakOfNext(2), kFullScale / 8);
}

}  // namespace
}  // namespace tovila
