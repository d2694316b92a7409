// tovila-dialogs: reads a picture from its standard input and exits with a PictureDialogs::State.
// It is a program of its own so that the game never loads GTK and goes on drawing behind a dialog.
#include <gtk/gtk.h>

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/desktop/dialogs/Dialogs.h"

namespace tovila {
namespace {

using State = PictureDialogs::State;

constexpr const char* kUsage =
    "usage: tovila-dialogs save WINDOW NAME < picture.jpg\n"
    "       tovila-dialogs print WINDOW < picture.png\n"
    "       tovila-dialogs export FILE.pdf < picture.png\n"
    "WINDOW is the X11 window to stay above, or 0.\n";

State run(const std::vector<std::string>& args) {
  const bool save = args.size() == 3 && args[0] == "save";
  const bool print = args.size() == 2 && args[0] == "print";
  const bool exportPdf = args.size() == 2 && args[0] == "export";
  if (!save && !print && !exportPdf) {
    std::cerr << kUsage;
    return State::Failed;
  }

  const std::string picture(std::istreambuf_iterator<char>(std::cin), {});
  if (exportPdf) return runPrintDialog(picture, args[1]);

  const unsigned long gameWindow = std::strtoul(args[1].c_str(), nullptr, 10);
  if (gameWindow != 0) gdk_set_allowed_backends("x11,*");
  if (!gtk_init_check(nullptr, nullptr)) return State::Cancelled;
  keepDialogsAbove(gameWindow);
  return save ? runSaveDialog(picture, args[2]) : runPrintDialog(picture);
}

}  // namespace
}  // namespace tovila

int main(int argc, char** argv) { return static_cast<int>(tovila::run({argv + 1, argv + argc})); }
