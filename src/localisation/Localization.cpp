/*
 * Reads every language file at the start, chooses a row and writes its texts into fields. Each
 * change of language passes through changeLang, which refills the dictionary, rewrites the
 * remembered fields and then lets the subclass react. Labels are remembered by key and looked up
 * again, while areas keep only their fit and reuse the text now in the field. Both maps hold weak
 * pointers, so remembering a field does not keep it alive.
 */
#include "localisation/Localization.h"

#include <glib.h>

#include <algorithm>

#include "engine/ContentError.h"
#include "engine/TextField.h"
#include "engine/art/Library.h"
#include "platform/Platform.h"

namespace tovila {
namespace {

constexpr const char* kCodeKey = "loc";
// Argentine Spanish and Arabic share a code, as do the two Englishes; the flag tells them apart.
constexpr const char* kFlagKey = "flag";
// Replaces a negative size. writeInArea has by then exchanged kOwnSize for the size of the field's
// style.
constexpr int kDefaultSize = 29;

// Tests only the first two bytes: "en-GB" passes and is cut to "EN" by the caller, while an empty
// text fails and leaves the choice to the device's language.
bool isLanguageCode(const std::string& text) {
  return text.size() >= 2 && g_ascii_isalpha(text[0]) && g_ascii_isalpha(text[1]);
}

// The field must already be owned by a shared_ptr, or shared_from_this throws.
std::shared_ptr<TextField> shared(TextField& field) {
  return std::static_pointer_cast<TextField>(field.shared_from_this());
}

void dropDestroyed(auto& byField) {
  std::erase_if(byField, [](const auto& entry) { return entry.first.expired(); });
}

TextFit fitFor(int maxLine, int size, bool toCenter, double centreLine) {
  return {std::clamp(maxLine, 1, 999), size < 0 ? kDefaultSize : size,
          toCenter ? std::optional(centreLine) : std::nullopt};
}

}  // namespace

Localization::Localization(Platform& platform, const Library& library,
                           const std::string& filePrefix, std::span<const Row> table,
                           WordStart wordStart)
    : LocalizationDictionary(platform.log),
      store_(platform.stores.open("localization")),
      deviceLanguage_(platform.device.language),
      wordStart_(wordStart) {
  for (const Row& row : table) {
    // The vector grows only here. Later, current_ and the picker keep the addresses of its
    // elements, which another insertion could move.
    languages_.push_back(
        {library.read(filePrefix + row.file + ".txt"), row.iconLabel, row.shortCode, row.longName});
  }
}

void Localization::loadCookiesOrUseOSlangOrSetDefault() {
  const std::string stored = store_.text(kCodeKey).value_or("");
  const std::string code =
      inCase((isLanguageCode(stored) ? stored : deviceLanguage_).substr(0, 2), TextCase::Up);
  const auto flag = store_.text(kFlagKey);
  // Needs at least one row in the table.
  const LocLanguage* chosen = &languages_.front();
  // Of the rows with this code the last one wins, unless the player picked another.
  for (const LocLanguage& language : languages_) {
    if (language.shortCode != code) continue;
    chosen = &language;
    // Without a stored flag this is never true, so with the game's table "EN" passes "en_us" and
    // ends on "en_uk". A stored "en_us" stops the search at that row.
    if (language.iconLabel == flag) break;
  }
  changeLang(*chosen);
}

void Localization::pick(const LocLanguage& language) {
  // The flag is stored only for a player's pick; changeLang by itself stores just the code.
  store_.set({{kCodeKey, language.shortCode}, {kFlagKey, language.iconLabel}});
  changeLang(language);
}

void Localization::changeLang(const LocLanguage& language) {
  // Set before the redraw, which takes the font language and the size correction from it. The
  // subclass is told last, when the dictionary and the fields are already up to date.
  current_ = &language;
  store_.set(kCodeKey, language.shortCode);
  parseAndFillDic(language.strFile);
  redrawTextFieldsText();
  languageChanged();
}

void Localization::locText(TextField& field, std::string_view key, int maxLine, TextCase toCase,
                           bool toCenter) {
  if (!current_) return;
  dropDestroyed(labels_);
  // Read before fitting, as fitText changes both the size and the y of the field. Keeping the
  // first label stops these values from drifting with repeated calls.
  const int size = static_cast<int>(field.style().size) + 1;
  const Label label{std::string(key), toCase,
                    fitFor(maxLine, size, toCenter, std::trunc(centreLineOf(field)))};
  // try_emplace leaves a known label alone, so a second call with another key writes the first key
  // again.
  write(field, labels_.try_emplace(shared(field), label).first->second);
}

void Localization::writeLabel(const Event& cue) {
  const auto& words = cue.words;
  // "label title play 2 caseUp" makes five words and gives 2. A word that is no number gives 0,
  // and so the error below.
  const int lines = words.size() == 5 ? std::atoi(words[3].c_str()) : 0;
  if (lines < 1) throw ContentError(cue.target->describe(), "needs \"label FIELD KEY LINES CASE\"");
  locText(cue.target->text(words[1]), words[2], lines, textCaseNamed(words[4]));
}

void Localization::write(TextField& field, const Label& label) const {
  TextStyle style = field.style();
  // Must precede fitText, which measures with the font language in the field's style.
  style.language = current_->fontLanguage();
  field.setStyle(std::move(style));
  const std::string text = getTxt(label.key).value_or("!!!" + label.key + "!!!");
  fitText(field, inCase(text, label.toCase, wordStart_), label.fit, sizeCorrection());
}

void Localization::writeInArea(TextField& field, std::string_view text, int maxLine, int size,
                               bool toCenter, bool registered) {
  dropDestroyed(areas_);
  TextFit fit = fitFor(maxLine, size == kOwnSize ? static_cast<int>(field.style().size) : size,
                       toCenter, centreLineOf(field));
  // A remembered fit wins over the arguments even if this call passes `registered` as false.
  if (const auto known = areas_.find(shared(field)); known != areas_.end())
    fit = known->second;
  else if (registered)
    areas_.emplace(shared(field), fit);
  fitText(field, text, fit, sizeCorrection());
}

void Localization::forgetArea(const TextField& field) {
  std::erase_if(areas_, [&](const auto& entry) { return entry.first.lock().get() == &field; });
}

void Localization::redrawTextFieldsText() {
  for (const auto& [weak, label] : labels_)
    if (const auto field = weak.lock()) write(*field, label);
  redrawAreas();
}

void Localization::redrawAreas() {
  for (const auto& [weak, fit] : areas_)
    if (const auto field = weak.lock()) fitText(*field, field->value(), fit, sizeCorrection());
}

int Localization::sizeCorrection() const {
  // Areas can be written before a language is chosen. Afterwards a fitted size of 20 becomes 18
  // for "SV" and 19 for "FR" or "PL".
  if (!current_) return 0;
  const std::string& code = current_->shortCode;
  if (code == "SV") return -2;
  return code == "FR" || code == "PL" ? -1 : 0;
}

}  // namespace tovila
