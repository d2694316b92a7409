// One stage of a restaurant game while it is played: runs the steps of its row in order, and gives
// them what they share: the hint, presses, the one carried thing, slides and the stations' calls.
#pragma once

#include <map>
#include <optional>

#include "engine/Clip.h"
#include "engine/Scope.h"
#include "restaurant/StageTable.h"
#include "shell/DottedWay.h"
#include "shell/Lift.h"
#include "shell/TakeRing.h"

namespace tovila {

class GameRoot;
class Step;
class Zoom;

// What the hint's arrow points at. Where the arrow alone would leave a doubt, a ring marks the
// origin of what is `meant`, and the arrow points into it; else the arrow may reach down `onto` the
// top of a thing, or its `rim`, at the hint's own x.
struct HintAim {
  const Node* meant = nullptr;
  const Node* onto = nullptr;
};

class RestaurantStage {
 public:
  static constexpr Millis kSlideTime = 500ms;

  // `done` runs after the last step.
  RestaurantStage(GameRoot& root, Clip& bgclip, Zoom& zoom, const StageRow& row, Action done);
  ~RestaurantStage();

  void nextStep();

  Clip& clip(std::string_view path) const { return bgclip.clip(path); }
  // "item" and 2 give the child `item2`.
  Clip& clip(const std::string& family, int number) const {
    return clip(family + std::to_string(number));
  }
  void sound(const std::string& name) const;

  // Plays a station's next segment, which may call back before this returns.
  static void playOn(Clip& station) { station.gotoAndPlay(station.currentFrame() + 1); }
  // Runs `action` each time a station calls `name`, in place of what that did before.
  void onCall(const std::string& name, Action action) { calls_[name] = std::move(action); }
  void call(const std::string& name);

  void slide(Node& node, Point to, Millis time = kSlideTime, Action done = {});
  // Shows it and slides it, with a swish.
  void slideIn(Node& node, Point to, Action done);
  void flashIn(Node& node) const;

  using Aim = HintAim;
  void hintAt(Point spot, Aim aim = {});
  // The same for a hint that waits for a tap on what it points at.
  void hintTap(Point spot, Aim aim = {});
  // The arrow comes onto `tip` turned by `turn` from straight down: 0 comes straight down onto it;
  // -90 comes in from the left, pushing a door shut.
  void hintTapFrom(Point tip, double turn);
  // The same for a hint that waits for a drop: onto a hand held out beside a face, from aside.
  void hintFrom(Point tip, double turn);
  // The hint stands `height` over the node's origin, and its arrow reaches down to the node.
  void hintOver(const Node& node, double height);
  void hideHint();
  // Until the thing is picked up, the dotted way runs from it, or from its `spot`, to `to`: to its
  // origin, or else to its `spot`, below its `rim`, into its `hitMc` zone, to the middle of what
  // it draws, or to its origin. Follows both, clear of what lies in `clearOf`; goes with the next
  // hint.
  void showWay(const Node& thing, const Node& to, bool toOrigin = false,
               std::vector<Rect> clearOf = {});

  // Until it is picked up, or the next hint shows, the thing is ringed with light (`TakeRing`);
  // not where it marks a piece of itself to take, which the hint rings, or stands out already.
  void ringToTake(Node& thing);

  // Presses count only while nothing is carried. A node has one such handler at most.
  void onPress(Node& node, Action action);
  void onNextPress(Node& node, Action action);
  void disarm(Node& node);
  void growOnHover(Node& node);

  // Puts it on the pointer, turned by `tilt` in the hand. Every release runs `released`, until it
  // is let go.
  void carry(Node& node, Action released, double tilt = Lift::kTilt);
  bool carrying() const { return dummy_mc_ != nullptr; }
  void letGo();
  // Lets go of the carried thing, and hides it and the hint.
  void putAway();
  // Hints at the item until it is picked, and then at `target`. `released` is told of the clip that
  // is carried.
  void offer(const Item& item, Point target, Aim aim, std::function<void(Clip&)> released);
  // Where the hint stands while the item is on its way to the bowl.
  Point bowlTarget(const Item& item) const;

  GameRoot& root;
  Clip& bgclip;
  Zoom& zoom;
  const StageRow& row;
  // Closing it ends the stage.
  Scope scope;

 private:
  // Where the arrow's tip stands in the hint: by itself, in a ring, or on the top of a thing.
  static constexpr Point kTip{0, 24};
  static constexpr Point kIntoRing{0, -6};
  static constexpr double kIntoTop = 8;

  // How far down the arrow reaches onto a thing, on the stage.
  static std::optional<double> topOf(const Node& node);
  Node& showHint(Point spot);
  void layWay();
  void hideWay();

  Action done_;
  std::size_t next_ = 0;
  std::vector<std::unique_ptr<Step>> steps_;
  std::map<std::string, Action> calls_;
  Node* dummy_mc_ = nullptr;  // what is carried
  Action released_;
  Lift lift_;
  DottedWay way_;
  const Node* wayFrom_ = nullptr;
  const Node* wayTo_ = nullptr;
  bool wayToOrigin_ = false;
  std::vector<Rect> wayClearOf_;
  TakeRing take_;
};

}  // namespace tovila
