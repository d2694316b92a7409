// Follows the system's dialog to save or print a picture, which runs beside the game. The dialog
// takes the focus, which must not leave the game paused behind it, also once the screen that opened
// it has gone.
#pragma once

#include "engine/Scope.h"
#include "platform/PictureDialogs.h"

namespace tovila {

class GameRoot;

class DialogWatch : public Dispatcher {
 public:
  static constexpr std::string_view ENDED = "DIALOG_ENDED";

  explicit DialogWatch(GameRoot& root);

  // The dialogs, unless the platform has none or one is open.
  PictureDialogs* free() const;
  // Call once a dialog has been asked for. Sends `ENDED` when it is over, at once if it never
  // opened.
  void follow();

 private:
  GameRoot& root_;
  Scope scope_;
};

}  // namespace tovila
