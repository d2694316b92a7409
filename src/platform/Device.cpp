/*
 * Derives the reported system, the screen's size in inches and the game's language from settings
 * and plain values.
 */
#include "platform/Device.h"

#include <cmath>

#include "engine/ContentError.h"

namespace tovila {

Device::Device(const Settings& settings) {
  const std::string& platform = settings.text("platform");
  if (platform == "desktop") {
    manufacturer = "Linux";
  } else if (platform == "android") {
    system = System::Android;
    manufacturer = "Android Linux";
  } else if (platform == "ios") {
    system = System::Ios;
    manufacturer = "iOS";
  } else {
    throw ContentError("settings.json", R"("platform" is not "desktop", "android" or "ios")");
  }
}

double Device::diagonalInches() const {
  // The default 1280 by 720 at 96 dots per inch gives about 15.3 inches, which counts as a tablet.
  return std::hypot(screenWidth, screenHeight) / dotsPerInch;
}

std::string languageOfLocale(const std::string& locale) {
  std::string language = locale.substr(0, locale.find_first_of("_.@"));
  if (language == "zh")
    return locale.starts_with("zh_TW") || locale.starts_with("zh_HK") ? "zh-TW" : "zh-CN";
  // The game has Norwegian in Bokmål only, which readers of Nynorsk read as well.
  if (language == "nn") return "nb";
  // Names such as "C" or "POSIX", and three-letter codes, fall back to English.
  return language.size() == 2 ? language : "en";
}

}  // namespace tovila
