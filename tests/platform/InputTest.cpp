/*
 * Checks that pointer moves are thinned out without making presses late, and that locale names are
 * turned into the game's language codes.
 */
#include <gtest/gtest.h>

#include "platform/Device.h"
#include "platform/PointerPacer.h"
#include "support/Workshop.h"

namespace tovila {
namespace {

TEST(PointerPacer, ThinsMovesButPressesAtTheLatestPosition) {
  Workshop workshop;
  int moves = 0;
  Point pressedAt;
  workshop.scope.listen(*workshop.stage, event::kMove, [&](Event&) { ++moves; });
  workshop.scope.listen(*workshop.stage, event::kDown,
                        [&](Event& event) { pressedAt = event.position; });
  PointerPacer pacer(workshop.stage->pointer());
  // One move per millisecond for a second: 1000 go in, and 55 to 60 may come out.
  for (int time = 0; time < 1000; ++time) {
    pacer.move({1.0 * time, 5});
    pacer.update(Millis(time));
  }
  EXPECT_LE(moves, 60);
  EXPECT_GE(moves, 55);
  // No update follows the last move, so the press itself must bring the position up to date.
  pacer.press({999, 5});
  EXPECT_EQ(pressedAt, (Point{999, 5}));
}

TEST(Device, TakesTheLanguageFromTheLocale) {
  // Encoding and modifier are cut off, Hong Kong shares the code zh-TW, nn falls to nb, and C
  // gives English.
  for (const auto& [locale, language] : {std::pair("pt_BR.UTF-8", "pt"),
                                         {"zh_HK", "zh-TW"},
                                         {"zh_CN.UTF-8", "zh-CN"},
                                         {"nb_NO", "nb"},
                                         {"nn_NO.UTF-8", "nb"},
                                         {"de@euro", "de"},
                                         {"C.UTF-8", "en"}})
    EXPECT_EQ(languageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace tovila
