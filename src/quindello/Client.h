// What all parts of the cross-promotion client share: the outside, the dictionary, the events that
// the game hears, and the log.
#pragma once

#include "engine/Stage.h"
#include "engine/art/Library.h"
#include "platform/Platform.h"
#include "quindello/localization/LocQUINDELLO.h"

namespace tovila::quindello {

struct Events {
  // A row of the more-games list was tapped; its store page opens next.
  static constexpr std::string_view MOREAPPS_CLICKED = "moreAppsClicked";
  static constexpr std::string_view MOREAPPS_DISMISSED = "moreAppsDismissed";
  // A banner thumb was tapped; its store page opens next.
  static constexpr std::string_view BANNER_CLICKED = "bannerClicked";
  // The store page that a click announced did not open, so the player has not left.
  static constexpr std::string_view STORE_NOT_OPENED = "storeNotOpened";
  // The line is in `testEventText`.
  static constexpr std::string_view EXTERNAL_LOG = "externalLog";
  // Not on the dispatcher: it bubbles up from a banner that has been put into its host.
  static constexpr std::string_view BANNER_PLACED = "bannerPlaced";
};

struct Client {
  void log(std::string_view text) const;
  void debugLog(std::string text);
  // The address comes from the service, so only web and store addresses are opened.
  void openStore(const std::string& url);

  Platform& platform;
  Stage& stage;
  Library& library;
  LocQUINDELLO loc{platform, library};
  Dispatcher dispatcher;
  std::string testEventText;
  bool appDeactivatedNow = false;
};

}  // namespace tovila::quindello
