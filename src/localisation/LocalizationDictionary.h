// The texts of one language file, by key.
//
// A file is UTF-8 with a byte-order mark and CR LF line ends. Each line is KEY=text, where a
// backslash stands for a line break. Lines that begin with "/" or a blank are comments.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Log.h"

namespace tovila {

class LocalizationDictionary {
 public:
  explicit LocalizationDictionary(Log& log) : log_(log) {}

  // A text that is missing or empty is logged, and looked for in the reserve.
  std::optional<std::string> getTxt(std::string_view key) const;

 protected:
  // Replaces every entry. A line without "=" is logged and skipped.
  void parseAndFillDic(std::string_view file);
  void setReserveDictionary(std::string_view file);

 private:
  void complain(const std::string& problem) const;

  Log& log_;
  std::unique_ptr<LocalizationDictionary> reserveDictionary_;
  std::map<std::string, std::string, std::less<>> dic_;
};

}  // namespace tovila
