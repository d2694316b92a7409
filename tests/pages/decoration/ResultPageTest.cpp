/*
 * Plays the result page through a Player whose picture dialogs are replaced by a recorder, and
 * checks the pictures handed over, the sounds, the interstitial flag and the page's buttons. The
 * recorder stays Open until a test writes another state to `now`, and the page then learns of it
 * on a later wait or tap. Captured bytes are decoded again with GdkPixbuf, so the checks are about
 * pixels. The last two tests do without the fixture: one visits the page with an ad network, the
 * other encodes a bitmap directly.
 */
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gmock/gmock.h>

#include "engine/draw/Encoding.h"
#include "playthrough/Player.h"

namespace tovila {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

struct HeldDialogs : PictureDialogs {
  State state() override { return now; }
  void save(const std::string& bytes, const std::string& proposedName) override {
    // Saving goes through print, so `pictures` holds saved and printed pictures alike, in the
    // order they came.
    print(bytes);
    name = proposedName;
  }
  void print(const std::string& png) override {
    pictures.push_back(png);
    now = State::Open;
  }

  State now = State::Cancelled;
  std::vector<std::string> pictures;
  std::string name;
};

class Decoded {
 public:
  explicit Decoded(const std::string& bytes) {
    // The stream reads the caller's bytes without copying them. They need to last only as long as
    // this constructor, because the picture is fully decoded here.
    g_autoptr(GInputStream) stream =
        g_memory_input_stream_new_from_data(bytes.data(), std::ssize(bytes), nullptr);
    image_.reset(gdk_pixbuf_new_from_stream(stream, nullptr, nullptr));
    if (!image_) throw std::runtime_error("not a picture");
  }

  std::pair<int, int> size() const {
    return {gdk_pixbuf_get_width(image_.get()), gdk_pixbuf_get_height(image_.get())};
  }
  std::vector<double> colourAt(std::ptrdiff_t x, std::ptrdiff_t y) const {
    // Rows may be padded, so the row stride is used and not width times channels.
    const guchar* pixel = gdk_pixbuf_get_pixels(image_.get()) +
                          y * gdk_pixbuf_get_rowstride(image_.get()) +
                          x * gdk_pixbuf_get_n_channels(image_.get());
    // Stops after red, green and blue, so pictures with and without an alpha channel compare
    // alike.
    return {pixel, pixel + 3};
  }

 private:
  std::unique_ptr<GdkPixbuf, void (*)(gpointer)> image_{nullptr, g_object_unref};
};

// Each channel may be off by 12, which leaves room for JPEG loss: 0x9A is 154 and accepts 142 to
// 166.
auto isAbout(double red, double green, double blue) {
  return ElementsAre(DoubleNear(red, 12), DoubleNear(green, 12), DoubleNear(blue, 12));
}

class Result : public testing::Test {
 protected:
  Result() {
    player.outside().platform.pictureDialogs = &dialogs;
    player.root().progress.layerFrames = {{"deco1", 3}};
    player.root().gotoAndStop("finalPage");
  }

  // Declared before the player, which is given a pointer to it, and so destroyed after it.
  HeldDialogs dialogs;
  Player player;
};

TEST_F(Result, SavesAndPrintsTheDecoratedDessertWithoutTheButtons) {
  player.tap("saveBut");
  // The first dialog has to end before the second tap, since a tap while one is Open starts
  // nothing.
  dialogs.now = PictureDialogs::State::Done;
  player.tap("printBut");
  ASSERT_EQ(dialogs.pictures.size(), 2);
  EXPECT_EQ(dialogs.name, "Tovila.jpg");
  EXPECT_THAT(dialogs.pictures[0], testing::StartsWith("\xFF\xD8"));
  for (const std::string& bytes : dialogs.pictures) {
    const Decoded picture(bytes);
    EXPECT_EQ(picture.size(), std::pair(1280, 720));
    EXPECT_THAT(picture.colourAt(800, 445), isAbout(0x9A, 0x5C, 0x3C)) << "chocolate frosting";
    EXPECT_THAT(picture.colourAt(1200, 680), isAbout(0xF9, 0xDD, 0xB4)) << "floor, not a button";
  }
}

TEST_F(Result, ADialogComesAloneDoesNotPauseTheGameAndIsHeardToFail) {
  player.tap("saveBut");
  player.tap("printBut");
  EXPECT_EQ(dialogs.pictures.size(), 1);

  // A second of inactivity with the dialog still Open must not raise the interstitial flag checked
  // at the end.
  player.stage().setActive(false);
  player.wait(1s);
  player.stage().setActive(true);
  dialogs.now = PictureDialogs::State::Failed;
  player.wait(1s);
  EXPECT_TRUE(player.spotOn(player.screen().child("saveBut")));
  EXPECT_EQ(player.outside().audio.timesStarted("wrong"), 1);
  EXPECT_FALSE(player.root().chartBoostInterstitial);
}

TEST_F(Result, ADialogLeftOpenBehindTheMenuLetsTheGamePauseOnceItEnds) {
  player.tap("saveBut");
  player.tap("otherbtn1");
  player.wait(1s);
  EXPECT_TRUE(player.root().chartBoostInterstitial);
  dialogs.now = PictureDialogs::State::Done;
  player.wait(1s);
  EXPECT_FALSE(player.root().chartBoostInterstitial);
}

TEST_F(Result, APictureTooLargeToEncodeIsHeardToFail) {
  player.screen().child("bgMc/cakeMc").x = 40'000;
  player.tap("printBut");
  EXPECT_TRUE(dialogs.pictures.empty());
  EXPECT_EQ(player.outside().audio.timesStarted("wrong"), 1);
  EXPECT_FALSE(player.root().chartBoostInterstitial);
}

TEST_F(Result, TheMenuButtonMarksTheRecipeAndReplayForgetsIt) {
  auto& done = player.root().progress.selectNo;
  player.tap("otherbtn1");
  EXPECT_EQ(player.root().currentLabel(), "menupage");
  EXPECT_TRUE(done[2]);
  EXPECT_FALSE(done[1]);

  player.root().gotoAndStop("finalPage1");
  player.tap("replayBut1");
  EXPECT_EQ(player.root().currentLabel(), "startpage");
  EXPECT_FALSE(done[2]);
}

TEST(ResultAdvert, IsShownOnEveryVisitWhereThereIsAnAdNetwork) {
  Player player({.settings = {{"platform", "android"}}});
  player.waitForNextScreen();
  // Two rounds, because an advert shown only once would pass the first.
  for (int visit = 0; visit < 2; ++visit) {
    player.root().gotoAndStop("page14");
    ASSERT_TRUE(player.shown("interstitial"));
    player.tap(player.stage().child("interstitial/close"));
    player.tap("replayButX1");
  }
}

TEST(Encoding, AJpegIsWhiteWhereNothingIsDrawn) {
  const Bitmap bitmap(32, 16);
  // Fills the left half with half-transparent red, its colour already multiplied by alpha. Over
  // white each channel gains 127, so 128, 0, 0 becomes 255, 127, 127. The right half stays
  // untouched.
  for (int y = 0; y < 16; ++y) std::fill_n(bitmap.row(y), 16, 0x80800000);
  const Decoded picture(encodeJpeg(bitmap, 100));
  EXPECT_THAT(picture.colourAt(8, 8), isAbout(255, 127, 127));
  EXPECT_THAT(picture.colourAt(24, 8), isAbout(255, 255, 255));
}

}  // namespace
}  // namespace tovila
