#include "shell/Wanted.h"

namespace tovila {

void standOut(Clip& clip, bool wanted) {
  // Started again, a loop that is already playing would jump.
  if (!wanted)
    clip.gotoAndStop(1);
  else if (clip.currentFrame() == 1)
    clip.gotoAndPlay(2);
}

}  // namespace tovila
