// What the game may ask about the device that it runs on.
#pragma once

#include <string>

#include "platform/Settings.h"

namespace tovila {

struct Device {
  enum class System { Desktop, Android, Ios };

  // The setting "platform" chooses the system that is reported.
  explicit Device(const Settings& settings);

  System system = System::Desktop;
  std::string manufacturer;
  // Two lower-case letters, except for Chinese: "zh-CN" or "zh-TW".
  std::string language = "en";
  int screenWidth = 1280;
  int screenHeight = 720;
  double dotsPerInch = 96;

  double diagonalInches() const;
  bool isTablet() const { return diagonalInches() >= 7; }
};

// The language of a locale name such as "pt_BR.UTF-8".
std::string languageOfLocale(const std::string& locale);

}  // namespace tovila
