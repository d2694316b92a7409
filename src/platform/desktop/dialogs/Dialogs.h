// The GTK dialogs of `tovila-dialogs`, the small program that the game starts to save or print a
// picture.
#pragma once

#include <string>
#include <string_view>

#include "platform/PictureDialogs.h"

using GError = struct _GError;

namespace tovila {

// Keeps every dialog of this program above the X11 window `gameWindow` (0 where there is none).
void keepDialogsAbove(unsigned long gameWindow);

// Asks where to put `bytes`, and writes them there whole or not at all.
PictureDialogs::State runSaveDialog(std::string_view bytes, const std::string& proposedName);

// Asks how to print the PNG file `png` and prints it, or with a `pdfPath` writes that file without
// asking.
PictureDialogs::State runPrintDialog(std::string_view png, const std::string& pdfPath = {});

// Tells the player what went wrong and frees `error`.
PictureDialogs::State reportFailure(GError* error);

}  // namespace tovila
