/*
 * Plays a cooking screen by what it shows: an arrow, a dotted line, something to rub or the next
 * button. play() calls act() until the screen asks to be left, and act() waits for a request, lets
 * a short reaction time pass and carries it out. What is in hand lives in the game's dragMc, not
 * here, so request() reads the state afresh each time. A step may need several rounds, and
 * countAttempt() stops a run in which they bring no progress.
 */
#include "playthrough/screens/Cooking.h"

#include <algorithm>
#include <ranges>

#include "playthrough/screens/CookingSigns.h"

namespace tovila {
namespace {

constexpr Millis kReaction = 500ms;

// An oval in four moves; a stroke in three, and well off to one side.
std::vector<Point> hastyWay(const std::vector<Point>& line) {
  const Point from = line.front(), to = line.back(), halfway = line[line.size() / 2];
  // How far the middle of the line lies from the midpoint between its ends. A straight stroke
  // gives nearly 0, while an oval that ends where it began gives its full width or height.
  const Point bulge = halfway - (from + to) * 0.5;
  if (std::hypot(bulge.x, bulge.y) > 100)
    return {from, line[line.size() / 4], halfway, line[line.size() * 3 / 4], to};
  const Point along = (to - from) * (1.0 / 3);
  // A quarter turn of a third of the way, times 0.8. For a stroke of 300 to the right, `along` is
  // (100, 0) and the finger runs 80 above the line from start to end.
  const Point start = from + Point{along.y, -along.x} * 0.8;
  return {start, start + along, start + along * 2, start + along * 3};
}

}  // namespace

void Cook::play() {
  while (act()) {
  }
  Node& next = player_.waitFor(recipe_.parts.next);
  const std::string& replay = recipe_.parts.replay;
  if (!replay.empty()) player_.waitFor(replay);
  player_.shot("end");
  // Replaying is a mistake only a clumsy player makes. The caller then plays whatever screen that
  // has led to.
  if (!replay.empty() && player_.chance(0.2)) {
    player_.tap(replay);
    throw Strayed();
  }
  const int visit = player_.root().visit();
  player_.tap(next);
  // Nothing waits after the tap, so the button must have changed the visit by the time it returns.
  if (player_.root().visit() == visit) player_.fail("the next button led nowhere");
}

bool Cook::act() {
  player_.waitUntil("a hint, a line or the end panel", [this] {
    if (player_.chance(0.02)) player_.fumble();
    return request() != Request::None;
  });
  player_.wait(kReaction);
  if (player_.chance(0.3)) player_.fumble();

  // Asked again, because the reaction time or a fumble may have changed the answer. With None,
  // act() returns true and the next round waits anew.
  switch (request()) {
    case Request::None: break;
    case Request::Press: pressHinted(); break;
    case Request::Drop: drop(); break;
    case Request::Gesture: followLine(); break;
    case Request::Rub: rub(); break;
    case Request::Leave: return false;
  }
  return true;
}

// The order matters. A rubbing tool in hand or a line to follow comes before the arrow, and the
// next button counts only when there is nothing else to do and it can be reached.
Cook::Request Cook::request() const {
  const Node& screen = player_.screen();
  const bool carrying = !player_.root().dragMc.idle();
  if (rubInHand()) return Request::Rub;
  if (carrying && !dottedLineOn(screen).empty()) return Request::Gesture;
  if (hintArrowOn(screen)) return carrying ? Request::Drop : Request::Press;
  const Node* next = player_.shown(recipe_.parts.next);
  return next && player_.spotOn(*next) ? Request::Leave : Request::None;
}

// Null when nothing that belongs to a task is carried, or when its task has another kind of goal.
const cooking::RubStep* Cook::rubInHand() const {
  const cooking::Task* task = recipe_.taskCarrying(player_.root().dragMc.frame());
  return task ? std::get_if<cooking::RubStep>(&task->goal) : nullptr;
}

std::size_t Cook::stepsRun() const { return player_.recorder().all("step").size(); }

// No step takes more than a pick and two drops, or three bouts of rubbing.
void Cook::countAttempt() {
  player_.shot(player_.recorder().lastStep());
  // A step that has run since the last attempt starts the count again. A careful player gets four
  // attempts at one step and fails on the fifth; a clumsy one gets sixty.
  if (attemptedStep_ != stepsRun()) attempts_ = 0;
  attemptedStep_ = stepsRun();
  if (++attempts_ > (player_.options().clumsy ? 60 : 4))
    player_.fail("doing what the hint shows does not complete the step");
}

// There must be an arrow on the screen, as there is when request() has just answered Press or
// Drop. Besides the spot, a point 60 behind the tip has to be on the stage, so that the player can
// see where the arrow comes from.
Point Cook::hintedSpot() {
  const HintArrow arrow = *hintArrowOn(player_.screen());
  const auto spot = spotPointedAt(player_.screen(), arrow);
  if (!spot) player_.fail("the arrow points at nothing");
  if (!kStageRect.contains(*spot) || !kStageRect.contains(arrow.tip - arrow.direction * 60))
    player_.fail("the arrow or its spot is off the stage");
  return *spot;
}

void Cook::pressHinted() {
  countAttempt();
  // The pointer may still be down from an earlier action, and only a fresh press can act on the
  // target.
  player_.release();
  player_.glideTo(hintedSpot());
  const Node& target = player_.stage().pointer().targetAt(player_.stage().pointer().position());
  if (!target.buttonMode)
    player_.fail("the arrow points at " + target.describe() + ", which takes no press");
  player_.press();
  // If the press has put something in the hand, the finger stays down to carry it. Otherwise it
  // was a plain tap and ends here.
  if (request() != Request::Drop) return player_.release();
  // Lifted clear, so that a picture shows both the item and where it came from, but not so high
  // that a tool taken from the rack would leave the stage.
  const double room = player_.root().dragMc.clip().drawnBounds().y - 20;
  // An item whose top is at 90 rises by 70, one at 300 by the full 110, and one above 20 not at
  // all.
  player_.glideTo(player_.stage().pointer().position() - Point{0, std::clamp(room, 0.0, 110.0)});
}

void Cook::drop() {
  countAttempt();
  player_.glideTo(player_.chance(0.25) ? player_.anywhere() : hintedSpot());
  // After a drop that missed, the item can still be in hand with the finger up, so it is pressed
  // again before letting go.
  if (!player_.stage().pointer().pressed()) player_.press();
  player_.release();
}

void Cook::followLine() {
  const Node& screen = player_.screen();
  std::vector<Point> line = dottedLineOn(screen);
  player_.release();
  player_.glideTo(line.front());
  countAttempt();
  if (!std::ranges::all_of(line, [](Point dot) { return kStageRect.contains(dot); }))
    player_.fail("the line runs off the stage");
  if (std::ranges::none_of(line, [&](Point dot) { return propAt(screen, dot); }))
    player_.fail("the line lies on nothing");

  const std::size_t step = stepsRun();
  // The gesture has counted once another step has run or the line is gone. The moves then stop,
  // though dots may be left.
  const auto over = [&] { return stepsRun() != step || dottedLineOn(screen).empty(); };
  if (player_.chance(0.3)) line.resize(line.size() / 3);
  if (finger_ == Finger::Hasty) line = hastyWay(line);
  player_.jumpTo(line.front());
  player_.press();
  for (const Point dot : line | std::views::drop(1))
    if (!over()) player_.jumpTo(dot);
  player_.release();
  // A clumsy player may have lifted a third of the way along, so for one the gesture need not
  // count.
  if (!player_.options().clumsy) player_.waitUntil("the gesture to count", over, 1s);
}

void Cook::rub() {
  countAttempt();
  const cooking::RubStep* rub = rubInHand();
  const Node* area = player_.shown(rub->area);
  if (!area) player_.fail("there is no \"" + rub->area + "\" to rub");
  // Rubbing sweeps between a quarter of the width left and right of the middle. In a box 240 wide
  // that is 60 to each side, and a sweep of 120 takes six moves of 20. It breaks off between
  // sweeps once this rub is no longer the one in hand.
  const Rect box = area->stageBounds();
  if (!kStageRect.contains(box.centre()) || !propAt(player_.screen(), box.centre()))
    player_.fail("the place to rub is off the stage or not on a prop");
  // Some twenty moves at a time, so that the pictures show the fill growing.
  for (const double side : {-0.25, 0.25, -0.25, 0.25})
    if (rubInHand() == rub)
      player_.glideTo(box.centre() + Point{side * box.width, 0}, box.width / 12);
}

}  // namespace tovila
