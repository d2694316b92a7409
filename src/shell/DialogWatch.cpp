/*
 * Polls the state of the picture dialog every 100 ms until it is no longer open; `follow` needs a
 * platform that has dialogs.
 */
#include "shell/DialogWatch.h"

#include "shell/GameRoot.h"

namespace tovila {

DialogWatch::DialogWatch(GameRoot& root) : root_(root), scope_(root.stage) {}

PictureDialogs* DialogWatch::free() const {
  PictureDialogs* dialogs = root_.platform.pictureDialogs;
  return dialogs && dialogs->state() != PictureDialogs::State::Open ? dialogs : nullptr;
}

void DialogWatch::follow() {
  const bool open = root_.platform.pictureDialogs->state() == PictureDialogs::State::Open;
  // Updated before `ENDED` is sent, so listeners find the flag already cleared.
  root_.chartBoostInterstitial = open;
  if (open)
    scope_.after(100ms, [this] { follow(); });
  else
    dispatch(ENDED);
}

}  // namespace tovila
