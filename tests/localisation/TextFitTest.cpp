/*
 * Fits texts into boxes of known size and checks the font size and line breaks that come out. The
 * search goes down from the start size until the text fits with room to spare or the tries run
 * out.
 */
#include <gtest/gtest.h>

#include "engine/TextField.h"
#include "localisation/TextFit.h"

namespace tovila {
namespace {

TEST(TextFit, TakesTheLargestSizeThatLeavesRoomToSpare) {
  // The first box is short of width and the second of height, so each limit decides once. One size
  // more must break the margin of 5, which proves the result the largest.
  for (const Rect& box : {Rect{0, 0, 150, 200}, Rect{0, 0, 900, 30}}) {
    TextField field(box);
    const auto fits = [&] {
      return field.textWidth() + 5 <= box.width && field.textHeight() + 5 <= box.height;
    };
    fitText(field, "Marshmallow", {.maxLine = 3, .startSize = 40});
    EXPECT_EQ(field.value(), "Marshmallow");
    EXPECT_TRUE(fits());
    field.setStyle({.size = field.style().size + 1});
    EXPECT_FALSE(fits());
  }
}

// Three lines fit at the full 30. With a single line allowed the text keeps its blanks and has to
// shrink below the width of 130.
TEST(TextFit, BreaksAtBlanksWithinTheLineLimit) {
  TextField field({0, 0, 130, 200});
  fitText(field, "lemon cream cake", {.maxLine = 3, .startSize = 30});
  EXPECT_EQ(field.value(), "lemon\ncream\ncake");
  EXPECT_EQ(field.style().size, 30);
  fitText(field, "lemon cream cake", {.maxLine = 2, .startSize = 30});
  EXPECT_EQ(field.lineCount(), 2);
  fitText(field, "lemon cream cake", {.maxLine = 1, .startSize = 30});
  EXPECT_EQ(field.value(), "lemon cream cake");
  EXPECT_LT(field.textWidth(), 130);
}

// The sizes from 120 down to 21 make a hundred tries. The last one stays although it does not fit,
// and the text is left unbroken.
TEST(TextFit, GivesUpAfterAHundredSizes) {
  TextField field({0, 0, 4, 4});
  fitText(field, "no room", {.maxLine = 2, .startSize = 120});
  EXPECT_EQ(field.value(), "no room");
  EXPECT_EQ(field.style().size, 21);
}

TEST(TextFit, CountsWidthsATenthMoreOnlyAtTwoSqueezes) {
  const auto sizeAt = [](double scaleX) {
    TextField field({0, 0, 200, 200});
    field.scaleX = scaleX;
    fitText(field, "Marshmallow", {.startSize = 60});
    return field.style().size;
  };
  for (const double scale : {0.75, 0.8}) EXPECT_LT(sizeAt(scale), sizeAt(1));
  // The neighbours just outside 0.75 and 0.8 behave like an unsqueezed field, so the extra tenth
  // is no general rule for narrow scales.
  for (const double scale : {0.74, 0.81}) EXPECT_EQ(sizeAt(scale), sizeAt(1));
}

}  // namespace
}  // namespace tovila
