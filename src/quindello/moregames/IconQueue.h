// Downloads the icons of the more-games list. First tries are staggered, and each further try
// waits longer than the last, without end.
#pragma once

#include <list>

#include "quindello/Client.h"
#include "quindello/Records.h"
#include "quindello/utils/Pictures.h"

namespace tovila::quindello {

class IconQueue {
 public:
  // In frames.
  static constexpr int ICON_LOADER_DELAY = 30;
  // Pixels enough for a row on a large screen.
  static constexpr int kIconSide = 192;

  using Arrival = std::function<void(GameInfo&, const Decoded&)>;

  IconQueue(Client& client, Pictures& pictures, Arrival arrived);

  // The record must stay where it is until it is removed or its icon has arrived.
  void add(GameInfo& game);
  void remove(const GameInfo& game);

 private:
  struct Waiting {
    Waiting(GameInfo& record, Client& client)
        : game(record), http(client.platform.http), scope(client.stage) {}

    GameInfo& game;
    HttpClient http;
    Scope scope;
    bool complained = false;
  };

  void tick();
  void download(Waiting& waiting);

  Client& client_;
  Pictures& pictures_;
  Arrival arrived_;
  std::list<Waiting> queue_;
  Scope scope_;
};

}  // namespace tovila::quindello
