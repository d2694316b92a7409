#include "quindello/moregames/IconQueue.h"

#include <ranges>

namespace tovila::quindello {

IconQueue::IconQueue(Client& client, Pictures& pictures, Arrival arrived)
    : client_(client), pictures_(pictures), arrived_(std::move(arrived)), scope_(client.stage) {
  scope_.listen(client.stage, event::kTick, [this](Event&) { tick(); });
}

void IconQueue::add(GameInfo& game) {
  // Only a record that is waiting has a timer.
  if (game.icon_loaded || game.icon_load_timer > 0) return;
  queue_.emplace_back(game, client_);
  game.icon_load_timer = (1 + static_cast<int>(queue_.size())) * ICON_LOADER_DELAY / 2;
}

void IconQueue::remove(const GameInfo& game) {
  queue_.remove_if([&game](const Waiting& waiting) { return &waiting.game == &game; });
}

void IconQueue::tick() {
  for (Waiting& waiting : std::views::reverse(queue_)) {
    GameInfo& game = waiting.game;
    if (--game.icon_load_timer > 0) continue;
    game.icon_load_timer = ++game.icon_load_try * ICON_LOADER_DELAY;
    download(waiting);
  }
}

void IconQueue::download(Waiting& waiting) {
  const auto done = [this, &waiting](const Decoded& icon) {
    GameInfo& game = waiting.game;
    if (icon.bitmap.empty()) {
      if (!std::exchange(waiting.complained, true))
        client_.log("no icon yet for " + game.key() + ": " + icon.error);
      return;
    }
    remove(game);
    arrived_(game, icon);
  };
  waiting.http.cancelAll();
  pictures_.download(
      waiting.http, waiting.game.icon_url,
      {.side = kIconSide, .withPng = true, .owner = waiting.scope.life(), .done = done});
}

}  // namespace tovila::quindello
