// What the player has chosen and done, as far as it outlives a screen.
#pragma once

#include <map>
#include <string>

namespace tovila {

struct Progress {
  // By recipe, 1 to 8. The title clears both.
  std::map<int, int> checkNum;   // 1 chosen on the menu, 2 once the intro panel has led on
  std::map<int, bool> selectNo;  // finished

  // By layer name: the dessert as it left the decoration screen.
  std::map<std::string, int> layerFrames;

  // The stage at which a restaurant starts.
  std::string mainlevelvar = "bg1";
};

}  // namespace tovila
