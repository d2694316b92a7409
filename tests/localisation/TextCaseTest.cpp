/*
 * Puts texts through each case mode, chosen by its name, under both rules for where a word starts.
 */
#include <gtest/gtest.h>

#include "localisation/TextCase.h"

namespace tovila {
namespace {

TEST(TextCase, EachModeUnderBothRulesForWords) {
  // An unknown mode leaves the text alone, like "caseNo". AsciiAfterSpace raises only a to z and
  // passes over a capital to the next word, while AnyAfterBlank also raises letters such as é and
  // stops at the first word. A line break starts a word only under the former: "\ntwo" gives "Two"
  // there and stays "two" under the latter.
  const struct {
    const char *mode, *text, *asciiAfterSpace, *anyAfterBlank;
  } cases[] = {
      {"caseUp", "menü ещё", "MENÜ ЕЩЁ", "MENÜ ЕЩЁ"},
      {"caseLow", "MENÜ Ещё", "menü ещё", "menü ещё"},
      {"caseNo", "aB c", "aB c", "aB c"},
      {"unheardOf", "aB c", "aB c", "aB c"},
      {"caseUpFirst", "leave the game", "Leave the game", "Leave the game"},
      {"caseUpFirst", "Leave the game", "Leave The game", "Leave the game"},
      {"caseUpFirst", "¿salir ya?", "¿salir Ya?", "¿salir ya?"},
      {"caseUpFirst", "  ещё раз", "  ещё раз", "  Ещё раз"},
      {"caseUpFirstAll", "one élan\ntwo x", "One élan\nTwo X", "One Élan\ntwo X"},
  };
  for (const auto& each : cases) {
    const TextCase mode = textCaseNamed(each.mode);
    EXPECT_EQ(inCase(each.text, mode, WordStart::AsciiAfterSpace), each.asciiAfterSpace);
    EXPECT_EQ(inCase(each.text, mode, WordStart::AnyAfterBlank), each.anyAfterBlank);
  }
}

}  // namespace
}  // namespace tovila
