/*
 * Writes the client's log lines and opens store pages, telling the game when one did not open.
 */
#include "quindello/Client.h"

#include "quindello/utils/Path.h"

namespace tovila::quindello {

void Client::log(std::string_view text) const {
  platform.log.write("[QuinDello] " + std::string(text));
}

void Client::debugLog(std::string text) {
  log(text);
  // Stored before the dispatch, because the event carries no text and listeners read it from here.
  testEventText = std::move(text);
  dispatcher.dispatch(Events::EXTERNAL_LOG);
}

void Client::openStore(const std::string& url) {
  if (!hasScheme(url, {"https", "http", "market", "itms-apps"}))
    log("not a store address: " + url);
  else if (platform.network.openLink(url))
    return;
  // Reached by a refused address and by a failed opening alike.
  dispatcher.dispatch(Events::STORE_NOT_OPENED);
}

}  // namespace tovila::quindello
