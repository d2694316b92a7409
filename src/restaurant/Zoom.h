// The close-up of a restaurant game: its whole clip grows, while the buttons keep their corner.
#pragma once

#include "engine/Node.h"
#include "engine/Scope.h"

namespace tovila {

class Zoom {
 public:
  // The scale that `bgclip` has now is the one to come back to.
  Zoom(Scope& scope, Node& bgclip, double growth);

  void in();
  // Does nothing unless zoomed in.
  void out();

 private:
  void tweenTo(Point place, double growth);

  Scope& scope_;
  Node& bgclip_;
  double bgclipscalex_;
  double bgclipscaley_;
  double growth_;
  bool close_ = false;
};

}  // namespace tovila
