// The game's dictionary: its 26 language rows and their picker. A language is current, and stored,
// as soon as it is made.
#pragma once

#include "localisation/Localization.h"
#include "localisation/McComboBox.h"
#include "localisation/TextKeys.h"

namespace tovila {

class TranslateClass final : public Localization, public TextKeys {
 public:
  TranslateClass(Platform& platform, Library& library, Stage& stage);

  // Brings every written text up to date first.
  McComboBox& mcComboBox();

 private:
  static std::span<const Row> table();
  void languageChanged() override { picker_.redrawChosenLang(*language()); }

  McComboBox picker_;
};

}  // namespace tovila
