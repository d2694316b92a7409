// The built-in settings of data/settings.json, an object of texts.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tovila {

class Settings {
 public:
  // Throws a `ContentError` if the file is missing, malformed or oversized.
  explicit Settings(const std::filesystem::path& dataFolder);

  // Throws a `ContentError` for an unknown key.
  const std::string& text(const std::string& key) const;
  void set(const std::string& key, std::string value) { values_[key] = std::move(value); }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace tovila
