/*
 * Checks that the client's texts change language only when it is told to load the choice again,
 * and that a text missing from the chosen language comes out in English.
 */
#include <gtest/gtest.h>

#include "localisation/LanguageRun.h"
#include "quindello/localization/LocQUINDELLO.h"
#include "support/Workshop.h"

namespace tovila {
namespace {

TEST(LocQUINDELLO, FollowsTheGamesChoiceWhenAsked) {
  LanguageRun run("cs");
  LocQUINDELLO client(run.outside.platform, run.library);
  const auto field = LanguageRun::field();
  client.locText(*field, LocQUINDELLO::IDS_TR_MORE_GAMES, 1, TextCase::UpFirstAll);
  EXPECT_EQ(field->value(), "More Games");

  // Counting starts after the first text is set. Picking Russian alone leaves the field as it was;
  // the reload changes it and raises the event once.
  int changes = 0;
  client.changeLangEvent = [&] { ++changes; };
  run.pick("ru");
  EXPECT_EQ(field->value(), "More Games");
  client.loadCookiesOrUseOSlangOrSetDefault();
  EXPECT_EQ(field->value(), "Ещё Игры");
  EXPECT_EQ(changes, 1);

  for (const LocLanguage& language : run.loc.languages()) {
    run.loc.pick(language);
    client.loadCookiesOrUseOSlangOrSetDefault();
    EXPECT_EQ(client.language()->iconLabel, language.iconLabel);
  }
}

TEST(LocQUINDELLO, FallsBackToEnglish) {
  const Workshop workshop;
  const TemporaryFolder& data = workshop.folder;
  // Works on a copy, so that the German file written next stays out of the real data.
  std::filesystem::copy(findDataFolder() / "languages", data.path() / "languages",
                        std::filesystem::copy_options::recursive);
  // Holds a single text, so IDS_TR_INSTALL has no German form to find.
  data.write("languages/quindello/LocQUINDELLO_DE.txt", "IDS_TR_NEW=Neu\r\n");
  Headless outside;
  outside.device.language = "de";
  const LocQUINDELLO client(outside.platform, *workshop.library);
  EXPECT_EQ(client.getTxt(LocQUINDELLO::IDS_TR_NEW), "Neu");
  EXPECT_EQ(client.getTxt(LocQUINDELLO::IDS_TR_INSTALL), "Install");
}

}  // namespace
}  // namespace tovila
