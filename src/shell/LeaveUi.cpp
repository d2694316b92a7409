/*
 * Runs one overlay with two panels, built when first opened and reused after that. The back and
 * menu keys open the leave panel; a trip to the background mutes the game and opens the resume
 * panel, unless the host's flags excuse it. close() takes the overlay off the stage and brings the
 * sound back if that trip had muted it.
 */
#include "shell/LeaveUi.h"

#include <utility>

#include "shell/GameRoot.h"

namespace tovila {
namespace {

// The size at which the panels are drawn.
constexpr double kDesignWidth = 1269;
constexpr double kDesignHeight = 765;

// A given width wins. A height alone keeps the panels' proportions: 510 gives 1269 * 510 / 765 =
// 846.
int widthFor(int width, int height) {
  if (width > 0) return width;
  return static_cast<int>(height > 0 ? kDesignWidth * height / kDesignHeight : 0.9 * kStageWidth);
}

}  // namespace

// height_ may be worked out from width_, so width_ has to stay declared before it.
LeaveUi::LeaveUi(GameRoot& host, int width, int height)
    : host_(host),
      width_(widthFor(width, height)),
      height_(height > 0 ? height : static_cast<int>(width_ * kDesignHeight / kDesignWidth)),
      scope_(host.stage) {
  scope_.listen(host.stage, event::kKeyDown, [this](Event& event) { hearKey(event); });
  scope_.listen(host.stage, event::kDeactivate, [this](Event&) { deactivate(); });
  scope_.listen(host.stage, event::kActivate, [this](Event&) { backgroundMode_ = false; });
  scope_.listen(host.stage, event::kExiting, [this](Event&) { host_.activateSound(false); });
}

void LeaveUi::hearKey(Event& event) {
  switch (event.key) {
    // Back has its default action stopped first, then opens the leave panel just as Menu does.
    case Key::Back: event.preventDefault(); [[fallthrough]];
    case Key::Menu: open(false); break;
    case Key::Search: break;
    case Key::Other: host_.activateSound(false); break;
  }
}

void LeaveUi::deactivate() {
  backgroundMode_ = true;
  // An outside screen excuses one trip to the background.
  const bool excused = std::exchange(host_.chartBoostInterstitial, false);
  // preloaderActive excuses every trip while it is set; the other flag has been used up above,
  // even if the preloader would have been excuse enough.
  if (excused || host_.preloaderActive) return;
  host_.activateSound(false);
  // Stays set if a key then turns the resume panel into the leave panel, so answering no there
  // also restores the sound.
  keepsSilent_ = true;
  open(true);
}

void LeaveUi::build() {
  view_ = host_.library.make("shell/leave:overlay");
  view_->moveTo({(kStageWidth - width_) / 2.0, (kStageHeight - height_) / 2.0});
  for (const char* name : {"leave_ui", "resume_ui"}) {
    Node& panel = view_->child(name);
    panel.scaleX = width_ / kDesignWidth;
    panel.scaleY = height_ / kDesignHeight;
  }

  const auto button = [this](const char* path) -> Node& {
    Node& node = view_->child(path);
    node.input = Input::Whole;
    node.buttonMode = true;
    return node;
  };
  scope_.listen(button("leave_ui/leaveui_yes"), event::kDown,
                [this](Event&) { host_.platform.exit(); });
  scope_.listen(button("leave_ui/leaveui_no"), event::kDown, [this](Event&) { close(); });
  scope_.listen(button("resume_ui"), event::kClick, [this](Event&) {
    // Sent before close(), so listeners still find resumeOn() and keepsSilent() true.
    dispatch(EVENT_RESUME_CLOSE);
    close();
  });
  scope_.listen(*view_, QuinDello::BANNER_PLACED, [this](Event&) { showDesserts(false); });
}

void LeaveUi::askForBanner() {
  showDesserts(true);
  // The areas below are in the panels' design units. At a width of 846 the factor across is 2/3,
  // and the thumbs of 235 come to about 157.
  const Matrix stretch = Matrix::scaling(width_ / kDesignWidth, height_ / kDesignHeight);
  host_.quinDello.show({.type = quindello::BannerType::Horizontal,
                        .area = stretch.apply(Rect{230, 459, 800, 270}),
                        .container = stretch.apply(Rect{64, 12, 724, 248}),
                        .thumbSize = 235 * stretch.a},
                       *view_);
}

// They stand in for the banner, and make way for it.
void LeaveUi::showDesserts(bool visible) {
  for (const char* path : {"leave_ui/desserts", "resume_ui/desserts"})
    view_->child(path).visible = visible;
}

void LeaveUi::open(bool resumePanel) {
  if (!view_) build();
  // An overlay that is already up is just brought to the front and switched to the other panel; no
  // second banner is asked for.
  if (view_->stage()) {
    view_->raise();
  } else {
    host_.stage.addChild(view_);
    askForBanner();
    if (host_.adMob.isSupported()) host_.adMob.setVisibility(false);
  }
  dispatch(resumePanel ? EVENT_RESUME_OPEN : EVENT_LEAVE_OPEN);
  view_->child("resume_ui").visible = resumePanel;
  view_->child("leave_ui").visible = !resumePanel;
  resumeOn_ = resumePanel;
}

void LeaveUi::close() {
  view_->removeFromParent();
  if (host_.adMob.isSupported()) host_.adMob.setVisibility(true);
  resumeOn_ = false;
  // The flag is cleared as it is read, so a later close of a leave panel alone does not touch the
  // sound.
  if (std::exchange(keepsSilent_, false)) host_.activateSound(true);
}

}  // namespace tovila
