// The music and effects buttons, which stand on every screen from the title on.
#pragma once

#include "engine/Scope.h"

namespace tovila {

class Clip;
class GameRoot;

class SoundToggles {
 public:
  explicit SoundToggles(GameRoot& root);

 private:
  void music();      // the music button is pressed
  void musicFun1();  // the effects button is pressed

  GameRoot& root_;
  Clip& snd_mc_;
  Clip& snd_mc1_;
  Scope scope_;
};

}  // namespace tovila
