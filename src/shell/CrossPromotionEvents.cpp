/*
 * Mutes the game when a click leads to a store page and restores the sound when the player
 * returns, stays or dismisses the list. `QuinDelloOutClick_` links the two halves: a click sets
 * it, and whichever ending comes first clears it, so that ordinary activations leave the sound
 * alone.
 */
#include "shell/CrossPromotionEvents.h"

#include <utility>

#include "shell/GameRoot.h"

namespace tovila {
namespace {

constexpr int kPriority = 10;

}  // namespace

CrossPromotionEvents::CrossPromotionEvents(GameRoot& root) : root_(root), scope_(root.stage) {
  scope_.listen(root.stage, event::kActivate, [this](Event&) { quindelloOnActivate(); });
}

void CrossPromotionEvents::listenTo(Dispatcher& client) {
  const auto answer = [&](std::string_view type, void (CrossPromotionEvents::*handler)()) {
    // Captures `handler` by value, as the listener lives on after `listenTo` has returned.
    const auto logAndHandle = [this, handler](Event& event) {
      root_.platform.log.write(" +[EVENT]:" + std::string(event.type));
      (this->*handler)();
    };
    scope_.listen(client, type, logAndHandle, kPriority);
  };
  answer(QuinDello::MOREAPPS_CLICKED, &CrossPromotionEvents::quinMoreAppsClicked);
  answer(QuinDello::BANNER_CLICKED, &CrossPromotionEvents::quinBannerClicked);
  answer(QuinDello::STORE_NOT_OPENED, &CrossPromotionEvents::stayInGame);
  answer(QuinDello::MOREAPPS_DISMISSED, &CrossPromotionEvents::quinMoreAppsDismissed);
}

void CrossPromotionEvents::quinMoreAppsClicked() {
  QuinDelloOutClick_ = true;
  root_.activateSound(false);
  root_.chartBoostInterstitial = true;
}

void CrossPromotionEvents::stayInGame() {
  root_.chartBoostInterstitial = false;
  // No page took the player away, so the sound is restored here without waiting for an activation.
  quindelloOnActivate();
}

void CrossPromotionEvents::quindelloOnActivate() {
  // The exchange stands first, so the click is used up even when `leaveui` keeps the game silent.
  if (std::exchange(QuinDelloOutClick_, false) && !root_.leaveui.keepsSilent())
    root_.activateSound(true);
}

void CrossPromotionEvents::quinMoreAppsDismissed() {
  if (std::exchange(QuinDelloOutClick_, false)) root_.activateSound(true);
  root_.adMob.setVisibility(true);
}

}  // namespace tovila
