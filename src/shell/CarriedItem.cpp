/*
 * Keeps `dragMc` on the pointer while something is carried, and swaps it for the cursor where the
 * player must see the arrow. A screen calls `load` and then `giveWayTo`, in that order, because
 * `load` empties the list of buttons. After that `carry` and `park` begin and end each carrying,
 * and pointer moves within the view go to `mmove_Fun`.
 */
#include "shell/CarriedItem.h"

#include <algorithm>

#include "shell/GameRoot.h"

namespace tovila {
namespace {

// The idle frame, and the tools that trace and open doors.
bool isPointerFrame(int frame) {
  constexpr int kFrames[] = {CarriedItem::kIdleFrame, 27, 197, 353, 361, 399, 509, 589};
  return std::ranges::count(kFrames, frame) > 0;
}

}  // namespace

CarriedItem::CarriedItem(GameRoot& root)
    : root_(root),
      dragMc_(root.view().child("dragMc")),
      lift_(root.stage, root.library),
      scope_(root.stage) {
  scope_.listen(root.stage, event::kMove, [this](Event& move) {
    // An overlay hides the carried item, so the pointer must show there.
    if (root_.view().contains(*move.target))
      mmove_Fun();
    else
      root_.stage.pointer().showCursor();
  });
}

void CarriedItem::load(std::shared_ptr<Clip> pictures) {
  unload();
  clip_ = std::move(pictures);
  clip_->name = "pictures";
  dragMc_.addChild(clip_);
}

void CarriedItem::unload() {
  // Comes before the clip is dropped, as `setFrame` must turn it back to the idle frame. With no
  // clip `frame()` is idle already, and `setFrame` returns before it would use the null pointer.
  park();
  dragMc_.visible = true;
  buttons_.clear();
  if (clip_) clip_->removeFromParent();
  clip_.reset();
}

void CarriedItem::giveWayTo(const std::vector<Node*>& buttons) {
  // The sound toggles are listed even for a screen without buttons, so `mmove_Fun` finds an empty
  // list only before this call or after `unload`.
  buttons_ = {root_.view().child("snd_mc").weak_from_this(),
              root_.view().child("snd_mc1").weak_from_this()};
  for (Node* button : buttons) buttons_.push_back(button->weak_from_this());
}

Node& CarriedItem::hitMc() const {
  Node* own = clip_ ? clip_->find("hitMc") : nullptr;
  return own ? *own : dragMc_.child("hitMc");
}

// Needs a loaded clip. Frame 27 is a pointer frame and leaves the cursor showing; frame 28 is not,
// and hides it.
void CarriedItem::carry(int frame) {
  Pointer& pointer = root_.stage.pointer();
  setFrame(frame);
  pointer.startDrag(dragMc_);
  lift_.hold(dragMc_, *clip_);
  if (isPointerFrame(frame))
    pointer.showCursor();
  else
    pointer.hideCursor();
}

void CarriedItem::setFrame(int frame) {
  // Setting the same frame again neither traces nor stops the sound.
  if (frame == this->frame()) return;
  clip_->gotoAndStop(frame);
  if (idle())
    root_.sounds.stop(Channel::watersoundChannel);
  else
    root_.trace("carry", std::to_string(frame));
}

void CarriedItem::park(double idleX) {
  setFrame(kIdleFrame);
  lift_.putDown();
  root_.stage.pointer().stopDrag();
  root_.stage.pointer().showCursor();
  dragMc_.x = idleX;
}

void CarriedItem::mmove_Fun() {
  if (buttons_.empty()) return;
  const bool overButton = std::ranges::any_of(buttons_, [this](const auto& weak) {
    // A button that no longer exists fails to lock and is passed over.
    const auto button = weak.lock();
    return button && isOver(*button);
  });
  Pointer& pointer = root_.stage.pointer();
  if (overButton) {
    dragMc_.visible = false;
    pointer.showCursor();
  } else if (!isPointerFrame(frame())) {
    dragMc_.visible = true;
    pointer.hideCursor();
  }
}

}  // namespace tovila
