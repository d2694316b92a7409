/*
 * Answers the cue of a banner clip by measuring it, scaling a layout to its size and asking the
 * facade for a banner inside it. The clip's removal from the stage takes the banner away again.
 * Clips are remembered by the name of their parent, through weak pointers that do not keep them
 * alive.
 */
#include "quindello/BannerClip.h"

#include "quindello/QuinDello.h"

namespace tovila {
namespace {

using quindello::BannerLayout;
using quindello::BannerType;

constexpr BannerLayout kVertical{BannerType::Vertical, {0, 0, 270, 800}, {12, 64, 248, 724}, 235};
constexpr BannerLayout kHorizontal{
    BannerType::Horizontal, {0, 0, 800, 270}, {64, 12, 724, 248}, 235};

// A square counts as vertical. For 400 by 135 the horizontal design is halved: the container
// becomes {32, 6, 362, 124}, and the thumb size 117.5 is rounded down to 117.
BannerLayout layoutFor(double width, double height) {
  const BannerLayout& design = width > height ? kHorizontal : kVertical;
  const auto across = [&](double x) { return std::floor(x * width / design.area.width); };
  const auto down = [&](double y) { return std::floor(y * height / design.area.height); };
  const Rect& box = design.container;
  return {.type = design.type,
          .area = {0, 0, width, height},
          .container = {across(box.x), down(box.y), across(box.width), down(box.height)},
          .thumbSize = down(design.thumbSize)};
}

}  // namespace

Quindello::Quindello(QuinDello& facade, quindello::Client& client)
    : facade_(facade), client_(client), scope_(client.stage) {
  const auto answer = [this](Event& cue) {
    if (cue.words.front() != "quindello") return;
    cue.stopImmediatePropagation();
    start(*cue.target);
  };
  scope_.listen(client.stage, event::kCue, answer, QuinDello::kPriority);
}

void Quindello::start(Node& clip) {
  scope_.listen(clip, event::kRemovedFromStage, "hide", [this, &clip](Event&) {
    // The listener goes with the first removal, so one start leads to one hide.
    scope_.unlisten(clip, event::kRemovedFromStage, "hide");
    hide();
  });
  show(clip);
  instances_[clip.parent()->name] = clip.weak_from_this();
}

// The clip hands its scale to its button, so that the banner is not distorted.
void Quindello::show(Node& clip) {
  Node& button = clip.child("quindello_btn");
  // A clip at 0.5 with a button at 1 ends as 1 and 0.5. Showing it again multiplies by 1, so the
  // scale is not applied twice.
  button.scaleX *= std::exchange(clip.scaleX, 1);
  button.scaleY *= std::exchange(clip.scaleY, 1);
  button.visible = false;
  const Rect size = button.boundsUnder(button.toParent());
  facade_.show(layoutFor(size.width, size.height), clip);
}

void Quindello::hide() { facade_.hide(); }

Node* Quindello::getInstance(const Node& parent) const {
  // A later clip under a parent of the same name takes the entry over; a clip that is gone gives
  // null.
  const auto found = instances_.find(parent.name);
  return found == instances_.end() ? nullptr : found->second.lock().get();
}

void Quindello::setVisible(Node& clip, bool visible) {
  client_.platform.log.write(std::string("[quindello] set visible ") +
                             (visible ? "true" : "false"));
  clip.visible = visible;
}

}  // namespace tovila
