// The engine behind both dictionaries: a table of languages, the choice among them, and the writing
// of texts into fields. It remembers each field for as long as the field lives, and writes it again
// when the language changes.
#pragma once

#include <span>
#include <vector>

#include "localisation/LocLanguage.h"
#include "localisation/LocalizationDictionary.h"
#include "localisation/TextCase.h"
#include "localisation/TextFit.h"

namespace tovila {

class Library;
class Store;
struct Event;
struct Platform;

class Localization : public LocalizationDictionary {
 public:
  static constexpr int kOwnSize = -1;

  virtual ~Localization() = default;

  const std::vector<LocLanguage>& languages() const { return languages_; }
  // Null before the first choice.
  const LocLanguage* language() const { return current_; }
  // The stored language, or without one the device's; the first row if no row has that code.
  void loadCookiesOrUseOSlangOrSetDefault();
  // The player's own choice, one of `languages()`.
  void pick(const LocLanguage& language);

  // Fits the text of a key into a field, from one size above the field's own downwards. A field
  // stays bound to the arguments of its first call.
  void locText(TextField& field, std::string_view key, int maxLine = 3,
               TextCase toCase = TextCase::No, bool toCenter = true);
  // Answers a clip's cue `label FIELD KEY LINES CASE`.
  void writeLabel(const Event& cue);
  // Fits any text into a field. A registered field keeps the line limit, size and centring of its
  // first call, and is fitted again when the language changes.
  void writeInArea(TextField& field, std::string_view text, int maxLine = 1, int size = kOwnSize,
                   bool toCenter = true, bool registered = true);
  void redrawTextFieldsText();
  void redrawAreas();

 protected:
  struct Row {
    const char* file;
    const char* iconLabel;
    const char* shortCode;
    const char* longName;
  };

  // A row's data file is `filePrefix` + its `file` + ".txt".
  Localization(Platform& platform, const Library& library, const std::string& filePrefix,
               std::span<const Row> table, WordStart wordStart);

  virtual void languageChanged() = 0;
  void forgetArea(const TextField& field);

 private:
  struct Label {
    std::string key;
    TextCase toCase;
    TextFit fit;
  };
  template <class Record>
  using ByField = std::map<std::weak_ptr<TextField>, Record, std::owner_less<>>;

  void changeLang(const LocLanguage& language);
  void write(TextField& field, const Label& label) const;
  int sizeCorrection() const;

  Store& store_;
  std::string deviceLanguage_;
  WordStart wordStart_;
  std::vector<LocLanguage> languages_;
  const LocLanguage* current_ = nullptr;
  ByField<Label> labels_;
  ByField<TextFit> areas_;
};

}  // namespace tovila
