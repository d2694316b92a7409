/*
 * Turns the text of a language file into a map from key to text and answers lookups from it.
 * Parsing works on decoded characters and encodes the parts again for storage. A lookup that fails
 * is logged, then passed to the reserve dictionary if there is one.
 */
#include "localisation/LocalizationDictionary.h"

#include <algorithm>

#include "engine/Characters.h"

namespace tovila {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The CR counts: "AB=c" with its CR has five characters and is kept, while "A=b" with its CR has
// four and is skipped without a log entry.
constexpr std::size_t kShortestEntry = 5;

}  // namespace

void LocalizationDictionary::parseAndFillDic(std::string_view file) {
  dic_.clear();
  if (file.starts_with(kByteOrderMark)) file.remove_prefix(kByteOrderMark.size());
  int number = 0;
  for (const std::u32string& line : linesOf(decodeUtf8(file))) {
    // Counted before any line is skipped, so a logged number is the line's place in the file, from
    // 1.
    ++number;
    if (line.size() < kShortestEntry || line[0] == '/' || line[0] == ' ') continue;
    // The first sign divides the line, so a text may contain "=" itself.
    const auto sign = line.find('=');
    if (sign == line.npos) {
      complain("sign '=' not exist in line:" + std::to_string(number));
      continue;
    }
    std::u32string text = line.substr(sign + 1);
    if (!text.empty()) text.pop_back();  // the CR
    std::ranges::replace(text, U'\\', U'\n');
    // When a key is repeated, the last line wins.
    dic_[encodeUtf8(line.substr(0, sign))] = encodeUtf8(text);
  }
}

void LocalizationDictionary::setReserveDictionary(std::string_view file) {
  reserveDictionary_ = std::make_unique<LocalizationDictionary>(log_);
  reserveDictionary_->parseAndFillDic(file);
}

std::optional<std::string> LocalizationDictionary::getTxt(std::string_view key) const {
  if (const auto entry = dic_.find(key); entry != dic_.end() && !entry->second.empty())
    return entry->second;
  complain("::getTxt text is absent: " + std::string(key));
  return reserveDictionary_ ? reserveDictionary_->getTxt(key) : std::nullopt;
}

void LocalizationDictionary::complain(const std::string& problem) const {
  log_.write("[!!!LOCALISATION ERROR!!!] " + problem);
}

}  // namespace tovila
