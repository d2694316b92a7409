/*
 * Supplies the game's language table and joins the dictionary to its picker. The base class loads
 * the files, the picker makes its buttons from them, and only then is a language chosen, which
 * reaches the picker through languageChanged().
 */
#include "localisation/TranslateClass.h"

#include "platform/Platform.h"

namespace tovila {

std::span<const Localization::Row> TranslateClass::table() {
  // The order matters: the first row is the fallback, and of rows with the same code the last wins
  // if no stored flag decides. Static storage keeps the returned span valid.
  static constexpr Row kRows[] = {
      // data file, flag, stored code, name
      {"EN", "en_us", "EN", "English"},   {"DA", "da", "DA", "Dansk"},
      {"DE", "de", "DE", "Deutsch"},      {"UK", "en_uk", "EN", "English"},
      {"ES", "es", "ES", "Español"},      {"AR", "es_ar", "AR", "Español"},
      {"MX", "es_mx", "MX", "Español"},   {"FR", "fr", "FR", "Français"},
      {"IT", "it", "IT", "Italiano"},     {"PL", "pl", "PL", "Język polsk"},
      {"HU", "hu", "HU", "Magyar"},       {"NL", "nl", "NL", "Nederlands"},
      {"NB", "nb", "NB", "Norsk bokmål"}, {"BR", "br", "BR", "Português"},
      {"PT", "pt", "PT", "Português"},    {"RU", "ru", "RU", "Pусский"},
      {"SV", "sv", "SV", "Senska"},       {"FI", "fi", "FI", "Suomi"},
      {"TR", "tr", "TR", "Türkçe"},       {"MS", "ms", "MS", "Bahasa Melayu"},
      {"ZH", "zh", "ZH", "中文"},         {"JA", "ja", "JA", "日本語"},
      {"KO", "ko", "KO", "한국어"},       {"ARA", "ar", "AR", "العربية"},
      {"TH", "th", "TH", "ไทย"},          {"HI", "hi", "HI", "हिन्दी, हिंदी"},
  };
  return kRows;
}

TranslateClass::TranslateClass(Platform& platform, Library& library, Stage& stage)
    : Localization(platform, library, "languages/game/TranslateClass_", table(),
                   WordStart::AsciiAfterSpace),
      picker_(*this, library, stage, platform.log) {
  platform.log.write("[Localization v1.70]");
  // Cannot move into the base constructor: languageChanged() uses picker_, which does not exist
  // until the base is complete.
  loadCookiesOrUseOSlangOrSetDefault();
}

McComboBox& TranslateClass::mcComboBox() {
  redrawTextFieldsText();
  return picker_;
}

}  // namespace tovila
