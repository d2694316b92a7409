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
  void music();
  void musicFun1();

  GameRoot& root_;
  Clip& snd_mc;
  Clip& snd_mc1;
  Scope scope_;
};

}  // namespace tovila
