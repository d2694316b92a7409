#include "quindello/localization/LocQUINDELLO.h"

#include "platform/Platform.h"

namespace tovila {

std::span<const Localization::Row> LocQUINDELLO::table() {
  static constexpr Row kRows[] = {
      // data file, flag, stored code, name
      {"EN", "en_us", "EN", "english"},   {"UK", "en_uk", "EN", "english"},
      {"RU", "ru", "RU", "русский"},      {"FR", "fr", "FR", "français"},
      {"AR", "es_ar", "AR", "español"},   {"MX", "es_mx", "MX", "español"},
      {"BR", "br", "BR", "português"},    {"PT", "pt", "PT", "português"},
      {"NL", "nl", "NL", "nederlands"},   {"ZH", "zh", "ZH", "中文"},
      {"DE", "de", "DE", "deutsch"},      {"ES", "es", "ES", "español"},
      {"IT", "it", "IT", "italiano"},     {"JA", "ja", "JA", "日本語"},
      {"PL", "pl", "PL", "język polsk"},  {"SV", "sv", "SV", "svenska"},
      {"TR", "tr", "TR", "türkçe"},       {"KO", "ko", "KO", "한국어"},
      {"ARA", "ar", "AR", "العربية"},     {"MS", "ms", "MS", "bahasa Melayu"},
      {"TH", "th", "TH", "ไทย"},          {"DA", "da", "DA", "dansk"},
      {"FI", "fi", "FI", "suomi"},        {"HU", "hu", "HU", "magyar"},
      {"NB", "nb", "NB", "norsk bokmål"}, {"HI", "hi", "HI", "हिन्दी, हिंदी"},
      {"CS", "cs", "CS", "čeština"},
  };
  return kRows;
}

LocQUINDELLO::LocQUINDELLO(Platform& platform, const Library& library)
    : Localization(platform, library, "languages/quindello/LocQUINDELLO_", table(),
                   WordStart::AnyAfterBlank) {
  platform.log.write("[LocalizationQuin v1.73]");
  loadCookiesOrUseOSlangOrSetDefault();
  setReserveDictionary(languages().front().strFile);
}

void LocQUINDELLO::languageChanged() {
  if (changeLangEvent) changeLangEvent();
}

}  // namespace tovila
