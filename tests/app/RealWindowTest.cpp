// Drives the real program in a real window. A second run without a window takes the same steps,
// and tells where the buttons are and what the screen should show.
#include <gmock/gmock.h>

#include <csignal>

#include "playthrough/Player.h"
#include "support/Desktop.h"

namespace tovila {
namespace {

// The share of the pixels in `area` that look the same.
double likeness(const Bitmap& a, const Bitmap& b, const Rect& area) {
  int alike = 0, all = 0;
  for (auto y = static_cast<int>(area.y); y < area.bottom(); y += 3) {
    for (auto x = static_cast<int>(area.x); x < area.right(); x += 3, ++all) {
      const auto gap = [&](int shift) {
        return std::abs(int(a.row(y)[x] >> shift & 0xFF) - int(b.row(y)[x] >> shift & 0xFF));
      };
      if (gap(0) + gap(8) + gap(16) < 24) ++alike;
    }
  }
  return 1.0 * alike / all;
}

struct RealWindow : testing::Test {
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;

  // Whether the window comes to look as the twin does, on the whole and at the named thing.
  bool comesToShow(const char* name) {
    const Rect thing = Matrix::scaling(1.0 * kWidth / kStageWidth, 1.0 * kHeight / kStageHeight)
                           .apply(twin.shown(name)->stageBounds().intersected(kStageRect));
    const Bitmap expected = twin.root().renderer.capture(twin.stage(), kStageRect, kWidth, kHeight);
    return eventually([&] {
      const Bitmap shown = desktop.screenshot();
      return likeness(shown, expected, {0, 0, kWidth, kHeight}) > 0.9 &&
             likeness(shown, expected, thing) > 0.8;
    });
  }

  void click(const char* name) {
    const Point spot = twin.shown(name)->stageBounds().centre();
    twin.tapAt(spot);
    twin.wait(1s);
    desktop.click(spot);
  }

  void pressEscape() {
    twin.stage().pressKey(Key::Back);
    twin.wait(1s);
    desktop.xdotool({"key", "Escape"});
  }

  Desktop desktop{kWidth, kHeight};
  Player twin;
};

TEST_F(RealWindow, StartsPausesWithoutTheFocusAndLeavesByItsPanel) {
  Process game = desktop.startGame();
  twin.wait(4500ms);
  ASSERT_TRUE(comesToShow("loadbar")) << desktop.gameOutput();
  twin.wait(6s);
  ASSERT_TRUE(comesToShow("moregames"));

  click("snd_mc");
  ASSERT_TRUE(comesToShow("snd_mc"));
  pressEscape();
  ASSERT_TRUE(comesToShow("leaveui_no"));
  click("leaveui_no");
  ASSERT_TRUE(comesToShow("playbut"));

  {
    const Process other = desktop.start({"xlogo"});
    desktop.xdotool(
        {"search", "--sync", "--onlyvisible", "--name", "xlogo", "windowactivate", "--sync"});
    twin.stage().setActive(false);
    twin.wait(1s);
    ASSERT_TRUE(comesToShow("resume_ui"));
  }
  desktop.xdotool({"search", "--name", "Dessert Kitchen", "windowactivate", "--sync"});
  twin.stage().setActive(true);
  click("resume_ui");
  ASSERT_TRUE(comesToShow("playbut"));

  pressEscape();
  ASSERT_TRUE(comesToShow("leaveui_no"));
  click("leave_ui/leaveui_yes");
  EXPECT_EQ(game.exitCode(), 0);
  EXPECT_THAT(desktop.gameOutput(), testing::HasSubstr("playing without sound"));
}

TEST_F(RealWindow, EndsCleanlyWhenToldTo) {
  Process game = desktop.startGame();
  twin.wait(10s);
  ASSERT_TRUE(comesToShow("playbut")) << desktop.gameOutput();
  game.signal(SIGTERM);
  EXPECT_EQ(game.exitCode(), 0);
}

TEST_F(RealWindow, SaysSoInOneLineWhenThereIsNoDisplay) {
  EXPECT_EQ(desktop.startGame(false).exitCode(), 1);
  EXPECT_EQ(desktop.gameOutput(), "tovila: cannot open a window: there is no display\n");
}

}  // namespace
}  // namespace tovila
