/*
 * Turns a player's moves into pointer calls on the game's stage and lets virtual time pass between
 * them. Time advances through wait(), which stops at tick boundaries so that the recorder can tell
 * where a frame ends. The waiting methods poll a condition once a tick and clear interruptions
 * before they look. Each pointer event is written to the trace before the game handles it, so
 * whatever the game reports in answer follows its cause. A wait or press that cannot succeed ends
 * in fail(), which takes a picture and throws Stuck.
 */
#include "playthrough/Player.h"

#include <algorithm>

#include "platform/DataFolder.h"
#include "playthrough/Interruptions.h"

namespace tovila {
namespace {

constexpr Millis kMoveTime = 17ms;

Node* shownWithin(const Node& node, std::string_view path) {
  if (Node* found = node.find(path); found && found->shown()) return found;
  for (const auto& child : node.children())
    if (Node* found = child->visible ? shownWithin(*child, path) : nullptr) return found;
  return nullptr;
}

}  // namespace

Player::Player(const PlayOptions& options)
    : options_(options),
      outside_(options.settings),
      recorder_(options.record, outside_),
      random_(options.clumsy.value_or(0)) {
  start();
}

// The recorder is attached after the game is built, so it misses events raised during
// construction.
void Player::start() {
  game_ = std::make_unique<Game>(outside_.platform, findDataFolder(), recorder_.target());
  recorder_.watch(game_.get());
}

// The recorder lets go of the game before it is destroyed, as it keeps a bare pointer to it. The
// sound, volume and stores belong to outside_, which lives on, so they are put back by hand before
// the next game starts.
void Player::restart() {
  stage().exiting();
  recorder_.watch(nullptr);
  game_.reset();
  outside_.audio.stopAll();
  outside_.audio.setMasterVolume(1);
  outside_.platform.stores.close();
  start();
}

Node* Player::shown(std::string_view path) const { return shownWithin(stage(), path); }

// A node also moves when its holder does, so the whole chain of parents must be at rest.
bool Player::settled(const Node& node) const {
  for (const Node* part = &node; part; part = part->parent())
    if (stage().tweens().moving(*part) || stage().transitions().running(*part)) return false;
  return true;
}

std::optional<Point> Player::spotOn(const Node& node) const {
  const Rect box = node.stageBounds().intersected(kStageRect);
  if (box.empty() || !node.shown()) return std::nullopt;
  // Tries the middle first, then 15% and 30% of the box to either side. In a box 200 wide that is
  // 0, 30, -30, 60 and -60 across, for each height in turn.
  for (const double down : {0.0, 0.15, -0.15, 0.3, -0.3}) {
    for (const double across : {0.0, 0.15, -0.15, 0.3, -0.3}) {
      const Point spot = box.centre() + Point{across * box.width, down * box.height};
      if (node.contains(stage().pointer().targetAt(spot))) return spot;
    }
  }
  return std::nullopt;
}

void Player::fail(const std::string& why) {
  shot("stuck");
  throw Stuck("on \"" + root().currentLabel() + "\" at " +
              std::to_string(stage().clock().now().count()) + " ms, after " + recorder_.lastStep() +
              ": " + why);
}

void Player::wait(Millis time) {
  while (time > 0ms) {
    const Millis step = std::min(time, stage().untilNextTick());
    // Must be worked out before the advance, which changes the time left. With 10 ms to the next
    // tick, a wait of 17 ms becomes a step of 10 that ends a frame and the start of the next one.
    const bool ticks = step == stage().untilNextTick();
    recorder_.measure([&] { stage().advance(step); }, ticks);
    time -= step;
  }
}

void Player::dealWithInterruptions() {
  // Getting past an interruption may itself wait through this player, which would come back here
  // without end.
  if (interrupted_) return;
  interrupted_ = true;
  while (dealWithInterruption(*this)) {
  }
  interrupted_ = false;
}

void Player::waitUntil(const std::string& what, const Condition& done, Millis limit) {
  for (Millis waited = 0ms;;) {
    dealWithInterruptions();
    if (done()) return;
    // The condition is tested before the limit, so something that comes true on the last tick
    // still counts.
    if (waited > limit) fail("waited in vain for " + what);
    waited += stage().untilNextTick();
    wait(stage().untilNextTick());
  }
}

Node& Player::waitFor(std::string_view path, Millis limit) {
  Node* node = nullptr;
  waitUntil(
      '"' + std::string(path) + "\" to be shown and within reach",
      [&] {
        node = shown(path);
        return node && settled(*node) && spotOn(*node);
      },
      limit);
  return *node;
}

void Player::waitForNextScreen(Millis limit) {
  waitUntil(
      "the next screen", [this, visit = root().visit()] { return root().visit() != visit; }, limit);
}

void Player::jumpTo(Point to) {
  recorder_.pointer("move", to);
  recorder_.measure([&] { stage().pointer().move(to); }, stage().pointer().dragged());
  wait(kMoveTime);
}

void Player::glideTo(Point to, double stride, const std::function<void()>& halfway) {
  const Point from = stage().pointer().position();
  // With the default stride of 45, a way of 100 makes two moves of 50, and `halfway` runs after
  // the first. A single move runs it on arrival.
  const int moves =
      std::max(1, static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / stride));
  for (int move = 1; move <= moves; ++move) {
    jumpTo(from + (to - from) * (1.0 * move / moves));
    if (halfway && move == (moves + 1) / 2) halfway();
  }
}

void Player::press() {
  recorder_.pointer("down", stage().pointer().position());
  recorder_.measure([&] { stage().pointer().press(); }, false);
}

void Player::release() {
  recorder_.pointer("up", stage().pointer().position());
  recorder_.measure([&] { stage().pointer().release(); }, false);
}

void Player::tapAt(Point at) {
  jumpTo(at);
  press();
  release();
}

// Leaves the pointer down, so the caller has to release it.
void Player::pressOn(Node& node) {
  const auto spot = spotOn(node);
  if (!spot) {
    const Node& cover = stage().pointer().targetAt(node.stageBounds().centre());
    fail(node.describe() + " is hidden, off the stage, or covered by " + cover.describe());
  }
  jumpTo(*spot);
  press();
}

void Player::tap(Node& node) {
  pressOn(node);
  release();
}

}  // namespace tovila
