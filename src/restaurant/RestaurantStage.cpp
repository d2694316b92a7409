#include "restaurant/RestaurantStage.h"

#include "engine/ContentError.h"
#include "restaurant/steps/StepKinds.h"
#include "shell/GameRoot.h"
#include "shell/TapCue.h"
#include "shell/Wanted.h"

namespace tovila {
namespace {

constexpr std::string_view kPress = "press";

// How far below a pan's `rim` its opening lies, on the stage.
constexpr double kIntoOpening = 30;
// The way's tip runs this far past the middle of the piece meant, among others like it, so that
// its head lies on that piece and not in the gap before it.
constexpr double kOntoMeant = -24;

// Where a way runs to: into a pan's opening, whatever flies over it or sticks out of its side.
Point wayEnd(const Node& node) {
  if (const Node* rim = node.find("rim"))
    return rim->toStage().apply(Point{}) + Point{0, kIntoOpening};
  if (const Node* zone = node.find("hitMc")) return zone->stageBounds().centre();
  const Rect drawn = node.drawnBounds();
  return drawn.empty() ? node.toStage().apply(Point{}) : drawn.centre();
}

// Where a way leaves a thing: where the hint's arrow points, at the piece it gives next, if it
// marks one; the middle of a good that stands out among others; round a mark that draws nothing,
// such as the place in a strip whence whatever option stands there is taken.
Rect wayStart(const Node& thing) {
  if (const Node* spot = thing.find("spot"))
    return DottedWay::around(spot->toStage().apply(Point{}));
  if (thing.find("wanted")) return wayFrom(thing);
  const Rect drawn = thing.drawnBounds();
  return drawn.empty() ? DottedWay::around(thing.toStage().apply(Point{})) : drawn;
}

}  // namespace

RestaurantStage::RestaurantStage(GameRoot& root, Clip& bgclip, Zoom& zoom, const StageRow& row,
                                 Action done)
    : root(root),
      bgclip(bgclip),
      zoom(zoom),
      row(row),
      scope(root.stage),
      done_(std::move(done)),
      lift_(root.stage, root.library),
      way_(root.library) {
  // The carried thing hears every release, also where its art is hollow or covered.
  scope.listen(root.stage, event::kUp, [this](Event&) {
    if (const Action released = released_) released();
  });
}

RestaurantStage::~RestaurantStage() = default;

void RestaurantStage::nextStep() {
  if (next_ == row.steps.size()) return done_();
  steps_.emplace_back(makeStep(*this, row.steps[next_++]))->start();
}

void RestaurantStage::sound(const std::string& name) const { root.sounds.playSound(name); }

void RestaurantStage::call(const std::string& name) {
  const auto known = calls_.find(name);
  if (known == calls_.end())
    throw ContentError(bgclip.describe(), "no step waits for the call \"" + name + '"');
  root.trace("step", name);
  // The action may put another in its own place.
  const Action action = known->second;
  action();
}

void RestaurantStage::slide(Node& node, Point to, Millis time, Action done) {
  scope.tween(node, {.x = to.x, .y = to.y, .duration = time, .done = std::move(done)});
}

void RestaurantStage::slideIn(Node& node, Point to, Action done) {
  node.visible = true;
  sound("dreeupsud1");
  slide(node, to, kSlideTime, std::move(done));
}

void RestaurantStage::flashIn(Node& node) const {
  sound("introsud");
  root.stage.transitions().photoIn(node, 600ms);
}

void RestaurantStage::hintAt(Point spot, Aim aim) {
  Node& hand = showHint(spot);
  Node& tip = hand.child("tip");
  if (aim.meant) {
    Node& ring = hand.child("ring");
    ring.visible = true;
    ring.moveTo(hand.fromStage(aim.meant->toStage().apply(Point{})));
    tip.moveTo(ring.position() + kIntoRing);
  } else if (const std::optional<double> top = aim.onto ? topOf(*aim.onto) : std::nullopt) {
    const Point onto = hand.fromStage({0, *top});
    if (onto.y > tip.y) tip.y = onto.y;
  }
}

// A pan's `rim`, where it has one, is its top, whatever flies in above it or is held over it.
std::optional<double> RestaurantStage::topOf(const Node& node) {
  if (const Node* rim = node.find("rim")) return rim->toStage().apply(Point{}).y;
  const Rect drawn = node.drawnBounds();
  if (drawn.empty()) return std::nullopt;
  return drawn.y + kIntoTop;
}

// The strokes round the tip mark the spot as the ring would, and the two together would crowd it.
void RestaurantStage::hintTap(Point spot, Aim aim) {
  hintAt(spot, aim);
  Node& hand = clip("hand_mc");
  hand.child("ring").visible = false;
  tapCue::show(hand, true);
}

void RestaurantStage::hintTapFrom(Point tip, double turn) {
  hintFrom(tip, turn);
  tapCue::show(clip("hand_mc"), true);
}

void RestaurantStage::hintFrom(Point tip, double turn) {
  Node& arrow = showHint(tip).child("tip");
  arrow.moveTo({});
  arrow.rotation = turn;
}

void RestaurantStage::hintOver(const Node& node, double height) {
  hintAt(node.position() - Point{0, height}, {.onto = &node});
}

Node& RestaurantStage::showHint(Point spot) {
  hideWay();
  Node& hand = clip("hand_mc");
  hand.moveTo(spot);
  hand.visible = true;
  hand.child("ring").visible = false;
  Node& tip = hand.child("tip");
  tip.moveTo(kTip);
  tip.rotation = 0;
  tapCue::show(hand, false);
  return hand;
}

void RestaurantStage::hideHint() {
  hideWay();
  clip("hand_mc").visible = false;
}

void RestaurantStage::showWay(const Node& thing, const Node& to, bool toOrigin,
                              std::vector<Rect> clearOf) {
  wayFrom_ = &thing;
  wayTo_ = &to;
  wayToOrigin_ = toOrigin;
  wayClearOf_ = std::move(clearOf);
  scope.listen(root.stage, event::kTick, DottedWay::kName, [this](Event&) { layWay(); });
  layWay();
}

// Laid on the stage, so that it keeps to it also while the room is zoomed in; in front, clear of
// the hint's arrow, of the cook or customer over the counter (of her face alone where the way ends
// in her hand) and of what the step names.
void RestaurantStage::layWay() {
  std::vector<Rect> obstacles = wayClearOf_;
  obstacles.push_back(clip("hand_mc").child("tip").drawnBounds());
  const Node* spot = wayTo_->find("spot");
  const bool ontoMeant = wayToOrigin_ || spot;
  const Point end = !ontoMeant     ? wayEnd(*wayTo_)
                    : wayToOrigin_ ? wayTo_->toStage().apply(Point{})
                                   : spot->toStage().apply(Point{});
  if (const Node* cook = bgclip.findDeep("cook")) {
    const Rect bust = DottedWay::bustOf(*cook);
    obstacles.push_back(bust.contains(end) ? DottedWay::headOf(*cook) : bust);
  }
  // The piece meant, or the hand that takes a thing, is touched by the way's head.
  way_.lay(bgclip, wayStart(*wayFrom_), end, std::move(obstacles),
           ontoMeant ? kOntoMeant : DottedWay::kShort);
}

void RestaurantStage::ringToTake(Node& thing) {
  if (!thing.find("spot") && !thing.find("wanted")) take_.ring(thing);
}

void RestaurantStage::hideWay() {
  take_.clear();
  if (!wayFrom_) return;
  wayFrom_ = wayTo_ = nullptr;
  scope.unlisten(root.stage, event::kTick, DottedWay::kName);
  way_.clear();
}

void RestaurantStage::onPress(Node& node, Action action) {
  disarm(node);
  node.input = Input::Whole;
  node.buttonMode = true;
  scope.listen(node, event::kDown, kPress, [this, action = std::move(action)](Event&) {
    if (!dummy_mc_) action();
  });
}

void RestaurantStage::onNextPress(Node& node, Action action) {
  onPress(node, [this, &node, action = std::move(action)] {
    disarm(node);
    action();
  });
}

void RestaurantStage::disarm(Node& node) {
  node.buttonMode = false;
  scope.unlisten(node, event::kDown, kPress);
}

void RestaurantStage::growOnHover(Node& node) {
  scope.listen(node, event::kRollOver, "itemOverFun",
               [this, &node](Event&) { root.itemOverFun(node); });
}

void RestaurantStage::carry(Node& node, Action released, double tilt) {
  hideWay();
  dummy_mc_ = &node;
  released_ = std::move(released);
  if (Node* shadow = node.find("sh")) shadow->visible = false;
  node.visible = true;
  node.raise();
  root.stage.pointer().startDrag(node);
  lift_.hold(node, node, tilt);
  root.trace("carry", node.name);
}

void RestaurantStage::letGo() {
  lift_.putDown();
  root.stage.pointer().stopDrag();
  dummy_mc_ = nullptr;
  released_ = nullptr;
}

void RestaurantStage::putAway() {
  dummy_mc_->visible = false;
  letGo();
  hideHint();
}

void RestaurantStage::offer(const Item& item, Point target, Aim aim,
                            std::function<void(Clip&)> released) {
  Clip& offered = clip("item", item.number);
  // A container may mark the piece that it gives next.
  hintAt(offered.position() - Point{0, row.offerHeight}, {offered.find("spot"), &offered});
  // The way ends where the ring will be, on the piece meant.
  if (aim.meant)
    showWay(offered, *aim.meant, true);
  else if (aim.onto)
    showWay(offered, *aim.onto);
  ringToTake(offered);
  onNextPress(offered, [this, &offered, item, target, aim, released = std::move(released)] {
    sound("btns");
    hintAt(target, aim);
    if (item.container) offered.nextFrame();
    Clip& carried = item.container ? clip("obj") : offered;
    carry(
        carried, [&carried, released] { released(carried); }, item.tilt.value_or(Lift::kTilt));
  });
}

Point RestaurantStage::bowlTarget(const Item& item) const {
  return clip("bowl").position() + item.target.value_or(row.target);
}

}  // namespace tovila
