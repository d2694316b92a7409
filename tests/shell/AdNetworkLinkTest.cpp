/*
 * Plays the game with adverts switched on or off and checks what the advert link shows and what it
 * does to the sound. Each test waits for the next screen, then calls showInterstitial itself or
 * jumps to a result screen. The outcome is read from the nodes on show, the root's flag and the
 * recorded audio.
 */
#include <gtest/gtest.h>

#include "playthrough/Player.h"

namespace tovila {
namespace {

PlayOptions on(const std::string& platform, const std::string& adverts = "on") {
  return {.settings = {{"platform", platform}, {"adverts", adverts}}};
}

TEST(AdNetworkLink, ShowsNothingAndSetsNoFlagWhereTheNetworkIsMissing) {
  for (const PlayOptions& options : {on("desktop"), on("android", "off")}) {
    Player player(options);
    player.waitForNextScreen();
    player.root().chartBoost.showInterstitial();
    EXPECT_FALSE(player.shown("interstitial"));
    EXPECT_FALSE(player.root().chartBoostInterstitial);
  }
}

TEST(AdNetworkLink, EveryVisitToAResultScreenShowsAnInterstitial) {
  Player player(on("android"));
  player.waitForNextScreen();
  for (const char* label : {"finalPage1", "finalPage"}) {
    player.root().gotoAndStop(label);
    ASSERT_TRUE(player.shown("interstitial")) << label;
    // Back must close the advert and go no further. If the key also reached the game, the leave
    // panel would now be up.
    player.stage().pressKey(Key::Back);
    EXPECT_FALSE(player.shown("interstitial"));
    EXPECT_FALSE(player.shown("leave_ui"));
  }
}

TEST(AdNetworkLink, AClickSilencesTheGameUntilThePlayerReturnsOrClosesTheCard) {
  Player player(on("android"));
  player.waitForNextScreen();
  const MemoryAudio& audio = player.outside().audio;
  const auto tap = [&](const char* path) { player.tap(player.stage().child(path)); };

  for (const bool visitsTheStore : {false, true}) {
    // Starts add up over both rounds, so each round counts from its own beginning.
    const int musicStarts = audio.timesStarted("bg1");
    player.root().chartBoost.showInterstitial();
    EXPECT_TRUE(player.root().chartBoostInterstitial);
    tap("interstitial/offer");
    EXPECT_EQ(audio.masterVolume, 0);
    // In the second round the return from the store has already brought the volume back while the
    // card is still open. Closing it must still add exactly one start of the music.
    if (visitsTheStore) {
      player.stage().setActive(false);
      player.stage().setActive(true);
      EXPECT_EQ(audio.masterVolume, 1);
    }
    tap("interstitial/close");
    EXPECT_EQ(audio.masterVolume, 1);
    EXPECT_EQ(audio.timesStarted("bg1"), musicStarts + 1);
    EXPECT_FALSE(player.root().chartBoostInterstitial);
  }
}

}  // namespace
}  // namespace tovila
