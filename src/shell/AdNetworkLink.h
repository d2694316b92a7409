// Starts the second ad network where the system has one, and answers its events: the game is silent
// from a click on one of its screens until the player is back.
#pragma once

#include "engine/Scope.h"
#include "platform/AdNetwork.h"

namespace tovila {

class GameRoot;

class AdNetworkLink {
 public:
  AdNetworkLink(GameRoot& root, AdNetwork& network);

  // Nothing where adverts are unsupported or the network has not reported itself initialised.
  void showInterstitial();

 private:
  void hear(AdNetwork::Event event);
  void mute();
  void restoreSound();

  GameRoot& root_;
  AdNetwork& network_;
  bool initialised_ = false;
  bool chartboostSoundOff_ = false;
  Scope scope_;
};

}  // namespace tovila
