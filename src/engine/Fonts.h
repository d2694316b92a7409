// Fonts looked up apart from the rest of the game's, for texts that need fonts no other text does:
// they can be let go of together while those texts are not shown.
#pragma once

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/TextField.h"

namespace tovila {

class Fonts {
 public:
  Fonts() = default;
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  // Made when first asked for, and again after `letGo`.
  PangoFontMap* map();
  // Opens the fonts that these texts need on a thread of their own, so that laying them out
  // later does not keep a frame waiting.
  void findAhead(std::vector<std::pair<TextStyle, std::string>> texts);
  // Closes the font files, once no text laid out with them is left.
  void letGo();

 private:
  PangoFontMap* map_ = nullptr;
  // While it runs, it alone uses the map.
  std::jthread finding_;
};

}  // namespace tovila
