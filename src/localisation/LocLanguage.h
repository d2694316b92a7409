// One row of a language table.
#pragma once

#include <string>

namespace tovila {

struct LocLanguage {
  std::string strFile;    // the whole text of its data file
  std::string iconLabel;  // its flag, such as "en_us"; no two rows share one
  std::string shortCode;  // such as "EN": matched against the device's language, and stored
  std::string longName;   // as the picker shows it

  // Chinese, Japanese and Korean share characters but draw them differently.
  std::string fontLanguage() const {
    if (shortCode == "ZH") return "zh-cn";
    return shortCode == "JA" || shortCode == "KO" ? iconLabel : "";
  }
};

}  // namespace tovila
