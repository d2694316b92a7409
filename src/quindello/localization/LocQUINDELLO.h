// The cross-promotion client's own dictionary. It has no picker: each call of
// `loadCookiesOrUseOSlangOrSetDefault` makes it follow the language that the game has stored.
// English stands in for a missing text.
#pragma once

#include <functional>

#include "localisation/Localization.h"

namespace tovila {

class LocQUINDELLO final : public Localization {
 public:
  static constexpr std::string_view IDS_TR_NEW = "IDS_TR_NEW";
  static constexpr std::string_view IDS_TR_INSTALL = "IDS_TR_INSTALL";
  static constexpr std::string_view IDS_TR_MORE_GAMES = "IDS_TR_MORE_GAMES";

  LocQUINDELLO(Platform& platform, const Library& library);

  // Called at the end of every change of language.
  std::function<void()> changeLangEvent;

  // Undoes the registration by `writeInArea`.
  void removeTextFieldFromRedrawList(const TextField& field) { forgetArea(field); }

 private:
  static std::span<const Row> table();
  void languageChanged() override;
};

}  // namespace tovila
