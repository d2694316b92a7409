/*
 * Feeds small texts straight into the dictionary's parser and checks both the lookups and the
 * exact log. A lookup asks the dictionary's own entries first and then the reserve, and each of
 * the two logs its own miss.
 */
#include <gmock/gmock.h>

#include "localisation/LocalizationDictionary.h"
#include "platform/headless/Headless.h"

namespace tovila {
namespace {

using testing::ElementsAre;

// The using-declarations make the parser and the reserve setter public here, so the tests can pass
// in text without a language file.
struct OpenDictionary : LocalizationDictionary {
  using LocalizationDictionary::LocalizationDictionary;
  using LocalizationDictionary::parseAndFillDic;
  using LocalizationDictionary::setReserveDictionary;
};

TEST(LocalizationDictionary, ReadsEntriesExactlyAndSkipsTheRest) {
  MemoryLog log;
  OpenDictionary dictionary(log);
  dictionary.parseAndFillDic("stale=text\r\n");
  // A second parse replaces the first, so "stale" is gone. The first '=' ends the key, a backslash
  // turns into a line break, and a later duplicate wins. The last character of a line is dropped
  // as its carriage return: "café" followed by a bare line feed reads "caf".
  dictionary.parseAndFillDic(
      "\uFEFFa=bc\r\n"
      "b=é\r\n"
      "// c=comment\r\n"
      " d=indented\r\n"
      "sum=1+1=2\\really \r\n"
      "\r\n"
      "no sign here\r\n"
      "two words=first\r\n"
      "two words=second\r\n"
      "empty=\r\n"
      "bare=café\n"
      "end=");
  EXPECT_THAT(log.lines, ElementsAre("[!!!LOCALISATION ERROR!!!] sign '=' not exist in line:7"));
  EXPECT_EQ(dictionary.getTxt("a"), "bc");
  EXPECT_EQ(dictionary.getTxt("sum"), "1+1=2\nreally ");
  EXPECT_EQ(dictionary.getTxt("two words"), "second");
  EXPECT_EQ(dictionary.getTxt("bare"), "caf");
  for (const char* key : {"stale", "b", "// c", " d", "d", "empty", "end", "A"})
    EXPECT_EQ(dictionary.getTxt(key), std::nullopt) << key;
}

TEST(LocalizationDictionary, AsksTheReserveAndLogsEachMiss) {
  MemoryLog log;
  OpenDictionary dictionary(log);
  dictionary.parseAndFillDic("own=eigen\r\nempty=\r\n");
  dictionary.setReserveDictionary("own=own\r\nempty=full\r\n");
  EXPECT_EQ(dictionary.getTxt("own"), "eigen");
  EXPECT_EQ(dictionary.getTxt("empty"), "full");
  EXPECT_EQ(dictionary.getTxt("lost"), std::nullopt);
  const std::string absent = "[!!!LOCALISATION ERROR!!!] ::getTxt text is absent: ";
  // "empty" has no text of its own, which is one miss before the reserve answers. "lost" fails in
  // both places and is logged twice.
  EXPECT_THAT(log.lines, ElementsAre(absent + "empty", absent + "lost", absent + "lost"));
}

}  // namespace
}  // namespace tovila
