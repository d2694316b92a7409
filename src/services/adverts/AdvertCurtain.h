// What lies on the stage around an interstitial: the loading overlay, whose bar fills before it,
// and the black cover out of which the next screen comes after it.
#pragma once

#include "engine/Scope.h"
#include "engine/Stage.h"
#include "engine/art/Library.h"
#include "services/adverts/AdvertLog.h"

namespace tovila {

class AdvertCurtain {
 public:
  AdvertCurtain(Stage& stage, Library& library, AdvertLog log)
      : stage_(stage), library_(library), log_(log) {}

  // Fills the bar over three seconds' worth of frames, leaving out those for which `paused` holds.
  void showOverlay(const std::string& clip, std::function<bool()> paused, Action full);
  // The overlay is up, and not on its way out.
  bool waiting() const { return waiting_; }

  // Takes the overlay away at once.
  void dropOverlay();

  void advertRefused();
  void advertOpened();
  void advertClosed();

 private:
  void removeOverlay();
  void fadeOverlay(Millis delay, Millis duration);
  void fadeCover(Millis delay);
  void fadeOut(Scope& scope, Node& node, Millis delay, Millis duration, Action done);

  Stage& stage_;
  Library& library_;
  AdvertLog log_;
  std::shared_ptr<Clip> loadingMc_;
  std::shared_ptr<Node> transitionRec_;
  int frameLoaded_ = 0;
  bool waiting_ = false;
  Scope overlayScope_{stage_};
  Scope scope_{stage_};
};

}  // namespace tovila
