// The language picker: a box with the current flag and name. While the pointer is over it, a grid
// with a button for each language stands above it. Its art is ui/language-picker.xml.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Scope.h"
#include "localisation/LocLanguage.h"

namespace tovila {

class Clip;
class Fonts;
class Library;
class Localization;
class Log;
class Node;
class TextField;

class McComboBox {
 public:
  enum class Alignment { Left, Center };

  McComboBox(Localization& loc, Library& library, Stage& stage, Log& log, int columns = 3,
             Alignment alignment = Alignment::Center);
  ~McComboBox();

  // Takes the picker from its former host. The middle of the box lies on the host's origin.
  void placeIn(Node& host);
  void redrawChosenLang(const LocLanguage& language);

 private:
  std::shared_ptr<Clip> makeButton(const LocLanguage& language, Library& library, Log& log);
  void update();
  void keepPopUpOnStage();
  void close();
  void writeName(TextField& field, const LocLanguage& language);
  void letGoOfFonts();
  void findFontsAhead();

  Localization& loc_;
  std::shared_ptr<Clip> picker_;
  Clip& box_;
  Node& popUp_;
  // The buttons' names, which are written in fonts of their own.
  std::shared_ptr<Fonts> fonts_;
  std::vector<std::pair<TextField*, const LocLanguage*>> names_;
  bool pointerOver_ = false;
  Scope scope_;
};

}  // namespace tovila
