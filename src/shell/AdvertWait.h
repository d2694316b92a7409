// A screen's wait for an advert. Meanwhile the game is silent, and losing the focus brings no
// resume panel.
#pragma once

#include "engine/Scope.h"

namespace tovila {

class GameRoot;

class AdvertWait {
 public:
  explicit AdvertWait(GameRoot& root);

  // Each goes on once, however the advert ends: at once where adverts are unsupported. A new
  // request takes the place of one that is still open.
  void titleInterstitial(Action then);
  void breakInterstitial(Action then);
  // Runs `rewarded` only if this very video has paid out.
  void rewardedVideo(Action rewarded);

 private:
  using Outcome = std::function<void(bool wasShown)>;

  void await(std::string_view closedEvent, const Action& request, const Outcome& outcome);

  GameRoot& root_;
  Scope scope_;
};

}  // namespace tovila
