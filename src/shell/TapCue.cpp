/*
 * Sets visibility throughout a hint's subtree, wherever a node bears `kName`.
 */
#include "shell/TapCue.h"

namespace tovila::tapCue {

void show(Node& hint, bool shown) {
  if (hint.name == kName) hint.visible = shown;
  for (const auto& child : hint.children()) show(*child, shown);
}

}  // namespace tovila::tapCue
