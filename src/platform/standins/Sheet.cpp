/*
 * Puts a fresh copy of a clip in front of the stage and ties all its listeners to one scope, so
 * that closing ends them together. Buttons and ticks can be added only after open(), and must be
 * added again after each opening.
 */
#include "platform/standins/Sheet.h"

#include <limits>

namespace tovila {
namespace {

constexpr int kForemost = std::numeric_limits<int>::max();

}  // namespace

Sheet::Sheet(Stage& stage, Library& library, std::string clip, std::string name)
    : stage_(stage), library_(library), clipName_(std::move(clip)), name_(std::move(name)) {}

Clip& Sheet::open(Action onBack) {
  close();
  if (!definition_) definition_ = library_.definition(clipName_);
  clip_ = Clip::make(definition_);
  clip_->name = name_;
  stage_.insertChild(clip_, kForemost);
  // Pointer events stop at the clip, so nothing behind it hears them.
  for (const auto type : {event::kDown, event::kUp, event::kMove, event::kClick})
    scope_.listen(*clip_, type, [](Event& event) { event.stopPropagation(); });
  if (onBack) {
    const auto takeKey = [onBack = std::move(onBack)](Event& event) {
      // Every key is kept from the game, though only Back runs the action.
      event.stopImmediatePropagation();
      event.preventDefault();
      if (event.key == Key::Back) onBack();
    };
    scope_.listen(stage_, event::kKeyDown, takeKey, kForemost);
  }
  return *clip_;
}

void Sheet::close() {
  scope_.reset();
  if (clip_) std::exchange(clip_, nullptr)->removeFromParent();
}

void Sheet::onClick(std::string_view button, Action action) {
  Node& node = clip_->child(button);
  node.buttonMode = true;
  scope_.listen(node, event::kClick, [action = std::move(action)](Event& event) {
    event.stopPropagation();
    action();
  });
}

void Sheet::onTick(Action action) {
  scope_.listen(stage_, event::kTick, [action = std::move(action)](Event&) { action(); });
}

void offerNextDessert(Clip& card, int& turn) {
  // Frames count from 1, and the turn wraps: turn 4 with 3 frames shows 4 % 3 + 1 = 2, and leaves
  // the turn at 5.
  Clip& offer = card.clip("offer");
  offer.gotoAndStop(turn++ % offer.totalFrames() + 1);
}

}  // namespace tovila
