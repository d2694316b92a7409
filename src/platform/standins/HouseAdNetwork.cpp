/*
 * Shows advert cards on the stage and reports what happens to them through one listener. Both
 * kinds of page go through `show`, which opens the page's sheet if its card is cached and
 * otherwise reports the failure. `start` has to come first, as it sets the listener that the
 * others call.
 */
#include "platform/standins/HouseAdNetwork.h"

namespace tovila {

HouseAdNetwork::HouseAdNetwork(Stage& stage, Library& library)
    : interstitial_{.sheet{stage, library, "adverts/cards:interstitial", "interstitial"},
                    .dismissed = Event::InterstitialDismissed,
                    .closed = Event::InterstitialClosed,
                    .clicked = Event::InterstitialClicked,
                    .failed = Event::InterstitialFailed},
      moreApps_{.sheet{stage, library, "adverts/cards:moreApps", "moreApps"},
                .dismissed = Event::MoreAppsDismissed,
                .closed = Event::MoreAppsClosed,
                .clicked = Event::MoreAppsClicked,
                .failed = Event::MoreAppsFailed},
      scope_(stage) {}

void HouseAdNetwork::start(const std::string& appId, const std::string& appSignature,
                           Listener listener) {
  listener_ = std::move(listener);
  // Without both an id and a signature, `Initialised` is not reported.
  if (!appId.empty() && !appSignature.empty())
    scope_.after(0ms, [this] { listener_(Event::Initialised); });
}

void HouseAdNetwork::showInterstitial() {
  // There is no card to fill when `show` has reported a failure.
  if (Clip* card = show(interstitial_)) offerNextDessert(*card, turn_);
}

Clip* HouseAdNetwork::show(Page& page) {
  if (!page.cached) {
    listener_(page.failed);
    return nullptr;
  }
  // Showing a card uses it up, unless `autoCache_` makes the next one ready at once.
  page.cached = autoCache_;
  // Used both for the sheet and for its `close` button, so either way `dismissed` is reported
  // before `closed`. It keeps a reference to `page`, which is a member and lives as long as this
  // object.
  const auto close = [this, &page] {
    page.sheet.close();
    listener_(page.dismissed);
    listener_(page.closed);
  };
  Clip& clip = page.sheet.open(close);
  page.sheet.onClick("close", close);
  page.sheet.onClick("offer", [this, &page] { listener_(page.clicked); });
  return &clip;
}

}  // namespace tovila
