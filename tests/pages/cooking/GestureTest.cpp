/*
 * Feeds a Gesture from short scripts, one character for each event, and counts how often a stroke
 * or a trace reports that it is complete. Both tests share completions() and differ only in the
 * lambda that asks the gesture about its zones.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "pages/cooking/Gesture.h"

namespace tovila::cooking {
namespace {

struct Case {
  // "p" presses and "r" releases. The rest are moves: "." on nothing, "1" to "3" on that zone,
  // "*" on all of them.
  std::string_view input;
  int completions;
};

int completions(std::string_view input, const auto& move) {
  Gesture gesture;
  int done = 0;
  for (const char c : input) {
    // Presses and releases only change the gesture's state; a completion can be counted on a move
    // alone.
    if (c == 'p')
      gesture.press();
    else if (c == 'r')
      gesture.release();
    else
      done += move(gesture, [c](char zone) { return c == zone || c == '*'; });
  }
  return done;
}

TEST(Gesture, AStrokeIsAPressTheStartAndTwoMovesOnTheEnd) {
  // A release drops the progress but not the unused press, so "p12r122" completes. A completed
  // stroke uses its press up: "p122r122" gives 1, and "p122rp122" gives 2.
  for (const auto& [input, expected] : std::initializer_list<Case>{
           {"p122", 1},
           {"p..1..2..2", 1},
           {"p12", 0},
           {"122", 0},
           {"p221", 0},
           {"p2122", 1},
           {"p*", 0},
           {"p*2", 1},
           {"p12r22", 0},
           {"p12r122", 1},
           {"p122122", 1},
           {"p122r122", 1},
           {"p122pr122", 1},
           {"p122rp122", 2},
       }) {
    const auto stroke = [](Gesture& gesture, auto on) { return gesture.stroke(on('1'), on('2')); };
    EXPECT_EQ(completions(input, stroke), expected) << input;
  }
}

TEST(Gesture, ATraceTakesItsThreeZonesInOrderAndOneAMove) {
  // One move passes one zone at most, even when it is on all three: "p**" is still short, "p***"
  // completes.
  for (const auto& [input, expected] : std::initializer_list<Case>{
           {"p123", 1},
           {"p.1.2.3", 1},
           {"123", 0},
           {"p132", 0},
           {"p**", 0},
           {"p***", 1},
           {"p12r3", 0},
           {"p12r123", 1},
       }) {
    const auto trace = [](Gesture& gesture, auto on) {
      return gesture.trace(on('1'), on('2'), on('3'));
    };
    EXPECT_EQ(completions(input, trace), expected) << input;
  }
}

}  // namespace
}  // namespace tovila::cooking
