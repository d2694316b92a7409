/*
 * Follows the chosen language from start to start and the texts it rewrites. At the start a stored
 * choice outranks the device's language, and the outcome is written back to the store. Each change
 * of language then writes the registered fields again from what their first call asked for,
 * without keeping those fields alive.
 */
#include <gtest/gtest.h>

#include "LanguageRun.h"

namespace tovila {
namespace {

MemoryFiles storeOf(const std::string& json) {
  MemoryFiles files;
  files.write(Folder::Storage, "stores/localization.json", json);
  return files;
}

// An unknown stored code falls to the first language and not to the device's: "ZZ" on a German
// device gives en_us. A stored flag counts only if it fits the code, so "AR" with "pl" gives ar.
TEST(Localization, ChoosesTheStoredLanguageThenTheDevicesThenTheFirst) {
  const struct {
    const char *device, *store, *flag, *storedCode;
  } cases[] = {
      {"en", "", "en_uk", "EN"},
      {"ar", "", "ar", "AR"},
      {"zh-CN", "", "zh", "ZH"},
      {"nb", "", "nb", "NB"},
      {"cs", "", "en_us", "EN"},
      {"de", R"({"loc": "fr"})", "fr", "FR"},
      {"de", R"({"loc": "ZZ"})", "en_us", "EN"},
      {"de", R"({"loc": "AR", "flag": "pl"})", "ar", "AR"},
      // Nonsense counts as a first run.
      {"de", R"({"loc": ""})", "de", "DE"},
      {"de", R"({"loc": 7, "flag": []})", "de", "DE"},
      {"de", R"({"loc": "€?", "flag": "€"})", "de", "DE"},
      {"de", "{\"loc\xFF", "de", "DE"},
  };
  for (const auto& each : cases) {
    LanguageRun run(each.device, storeOf(each.store));
    EXPECT_EQ(run.flag(), each.flag) << each.device << each.store;
    // The choice is stored during the start itself, without any pick, and replaces a code that was
    // unknown or nonsense.
    EXPECT_EQ(Store(run.outside.files, "localization").text("loc"), each.storedCode);
  }
}

// en_us and en_uk share the code EN, so the code alone could not bring the right row back. The
// third run starts from what the second one stored, which shows that a start does not spoil the
// saved flag. The German device would give itself away if the store were ignored.
TEST(Localization, APickedRowComesBackEvenIfItSharesItsCode) {
  LanguageRun run;
  for (const char* flag : {"es_ar", "ar", "en_us", "en_uk", "br"}) {
    run.pick(flag);
    const LanguageRun next("de", run.outside.files);
    EXPECT_EQ(next.flag(), flag);
    EXPECT_EQ(LanguageRun("de", next.outside.files).flag(), flag);
  }
}

// The second call is ignored as a whole: key, size and case stay those of the first.
TEST(Localization, AFieldKeepsItsFirstCallThroughChangesOfLanguage) {
  LanguageRun run;
  const auto field = LanguageRun::field();
  run.loc.locText(*field, TextKeys::IDS_TR_SAVE, 2, TextCase::Up);
  run.loc.locText(*field, TextKeys::IDS_TR_NO, 1, TextCase::Low);
  EXPECT_EQ(field->value(), "SAVE");
  EXPECT_TRUE(field->style().bold);

  const struct {
    const char *flag, *text;
    int size;
    const char* font;
  } cases[] = {{"sv", "SPARA", 29, ""},
               {"pl", "ZAPISZ", 30, ""},
               {"zh", "保存", 31, "zh-cn"},
               {"ja", "ほぞん", 31, "ja"},
               {"en_us", "SAVE", 31, ""}};
  // Sizes are worked out afresh from the field's original 30 and do not add up from pick to pick:
  // 29 for sv is followed by 30 for pl, and the last three all stay at 31.
  for (const auto& each : cases) {
    run.pick(each.flag);
    EXPECT_EQ(field->value(), each.text);
    EXPECT_EQ(field->style().size, each.size);
    EXPECT_EQ(field->style().language, each.font);
  }
}

TEST(Localization, MarksAnUnknownKey) {
  LanguageRun run;
  const auto field = LanguageRun::field();
  run.loc.locText(*field, "IDS_LOST", 1, TextCase::Low);
  // The key stands in for the text and takes the case that was asked for, here the lower one.
  EXPECT_EQ(field->value(), "!!!ids_lost!!!");
}

// The registered field keeps its latest text but the size of its first call: 15, less 2 in
// Swedish, gives 13, and the later 40 has no effect. The loose one is left alone by the pick.
TEST(Localization, OnlyRegisteredAreasKeepTheirSizeAndAreFittedAgain) {
  LanguageRun run;
  const auto registered = LanguageRun::field();
  const auto loose = LanguageRun::field();
  run.loc.writeInArea(*registered, "first", 1, 15);
  run.loc.writeInArea(*registered, "second", 1, 40);
  run.loc.writeInArea(*loose, "loose", 1, Localization::kOwnSize, true, false);
  run.pick("sv");
  EXPECT_EQ(registered->value(), "second");
  EXPECT_EQ(registered->style().size, 13);
  EXPECT_EQ(loose->style().size, 30);
}

TEST(Localization, NeitherKeepsNorRewritesDestroyedFields) {
  LanguageRun run;
  auto field = LanguageRun::field();
  const std::weak_ptr<TextField> watch = field;
  run.loc.locText(*field, "IDS_LOST");
  run.loc.writeInArea(*field, "area");
  field.reset();
  EXPECT_TRUE(watch.expired());
  // The first locText has already logged the lost key. With the log emptied, only an attempt to
  // rewrite the dead field could bring it back.
  run.outside.log.lines.clear();
  run.pick("de");
  EXPECT_FALSE(run.outside.log.contains("IDS_LOST"));
}

TEST(Localization, ALabelStaysOnItsFirstCentreLineInEveryLanguage) {
  LanguageRun run;
  const auto field = std::make_shared<TextField>(Rect{0, 0, 120, 81});
  field->y = 100;
  run.loc.locText(*field, TextKeys::IDS_TR_MORE_GAMES, 2);
  for (const LocLanguage& language : run.loc.languages()) {
    run.loc.pick(language);
    // The field's y and the text's offset may both change with the size. What has to hold is their
    // sum plus half the text's height, which is 138 from the first layout and not the box's middle
    // at 140.5.
    EXPECT_NEAR(field->y + field->textOrigin().y + field->textHeight() / 2, 138, 0.01);
  }
}

}  // namespace
}  // namespace tovila
