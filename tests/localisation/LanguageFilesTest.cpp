// Checks the shipped language files, and every label of the shipped clips in every language.
#include <gmock/gmock.h>

#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "LanguageRun.h"
#include "quindello/localization/LocQUINDELLO.h"

namespace tovila {
namespace {

// Takes the keys from the first language's file and looks each of them up in all the languages.
// Searching for "IDS_" anywhere in the line steps over the byte order mark. The given count has to
// be changed whenever a key is added or removed, and it keeps an empty key set from passing.
void expectCompleteFiles(Localization& loc, std::size_t keyCount) {
  std::set<std::string> keys;
  std::istringstream english(loc.languages().front().strFile);
  for (std::string line; std::getline(english, line);) {
    if (const auto key = line.find("IDS_"); key != line.npos)
      keys.insert(line.substr(key, line.find('=') - key));
  }
  EXPECT_EQ(keys.size(), keyCount);

  for (const LocLanguage& language : loc.languages()) {
    SCOPED_TRACE(language.iconLabel);
    const std::string& file = language.strFile;
    EXPECT_TRUE(file.starts_with("\uFEFF"));
    EXPECT_TRUE(file.ends_with("\r\n// end of document DO NOT REMOVE THAT LINE\r\n"));
    // A line feed without its carriage return tips the counts apart. The dictionary drops the last
    // character of a line as the return, so such a line would lose a letter of its text.
    EXPECT_EQ(std::ranges::count(file, '\r'), std::ranges::count(file, '\n'));
    loc.pick(language);
    TextField field({}, {.language = language.fontLanguage()});
    for (const std::string& key : keys) {
      const std::string text = loc.getTxt(key).value_or("");
      // The capitals are tested too because labels can be shown in upper case, which may need
      // glyphs that the text itself does not use.
      field.setValue(text + inCase(text, TextCase::Up));
      EXPECT_EQ(field.missingGlyphs(), 0) << text;
    }
  }
}

TEST(LanguageFiles, EveryRowHasEveryTextAndAGlyphForEachCharacter) {
  LanguageRun run;
  LocQUINDELLO client(run.outside.platform, run.library);
  expectCompleteFiles(run.loc, 87);
  expectCompleteFiles(client, 3);
  // A missing text became an empty string above and passed the glyph check. It shows up here,
  // since a failed lookup is logged as an ERROR even when the reserve dictionary has the text.
  EXPECT_THAT(run.outside.log.lines, testing::Each(testing::Not(testing::HasSubstr("ERROR"))));
}

// The clips that have a `label` cue and need no params.
std::vector<std::string> labelledClips(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    pugi::xml_document file;
    // Files that do not parse as XML are passed over without a failure.
    if (!entry.is_regular_file() || !file.load_file(entry.path().c_str())) continue;
    // Gives the form that the library takes: the path below the folder without its extension, then
    // a colon and the clip's id, as in "ui/buttons:menu".
    const auto name = entry.path().lexically_relative(folder).replace_extension().string();
    for (const auto& clip :
         file.select_nodes("/clips/clip[not(@params)][.//script[contains(@do, 'label ')]]"))
      names.push_back(name + ':' + clip.node().attribute("id").value());
  }
  return names;
}

TEST(LanguageFiles, EveryLabelStaysInItsFieldAndLargeEnoughToRead) {
  LanguageRun run;
  std::vector<const TextField*> fields;
  // Must listen before the clips are added, because their cues come while they join the stage. The
  // pointers stay good as long as the clips remain its children.
  run.scope.listen(*run.stage, event::kCue, [&](Event& cue) {
    if (cue.words.front() == "label") fields.push_back(&cue.target->text(cue.words[1]));
  });
  for (const auto& name : labelledClips(run.library.dataFolder() / "clips"))
    run.stage->addChild(run.library.make(name));
  // Without a least number, the loops below would pass even if no cue had been caught.
  ASSERT_GE(fields.size(), 9u);

  for (const LocLanguage& language : run.loc.languages()) {
    run.loc.pick(language);
    for (const TextField* field : fields) {
      SCOPED_TRACE(language.iconLabel + ": " + field->value());
      const Rect room = field->box().grown(field->style().outline ? 8 : 1);
      // The union with the ink is wider than the room only if the ink sticks out on the left or
      // right; the next check does the same for top and bottom.
      EXPECT_NEAR(room.united(field->inkBounds()).width, room.width, 0.01);
      EXPECT_NEAR(room.united(field->inkBounds()).height, room.height, 0.01);
      EXPECT_GE(field->style().size, 16);
    }
  }
  EXPECT_FALSE(run.outside.log.contains("ERROR"));
}

TEST(LanguageFiles, EveryLabelLiesOnItsButton) {
  LanguageRun run;
  for (const char* id : {"menu", "moreGames", "replay", "show", "save"})
    run.stage->addChild(run.library.make(std::string("ui/buttons:") + id));

  for (const LocLanguage& language : run.loc.languages()) {
    run.loc.pick(language);
    for (const auto& button : run.stage->children()) {
      const TextField& label = button->text("txt");
      // The ink is measured in the field's own coordinates and the face in the stage's, so the ink
      // is converted before they are compared.
      const Rect ink = label.toStage().apply(label.inkBounds());
      const Rect face = button->children().front()->stageBounds().grown(-4);
      // Two opposite corners are enough, as both shapes are upright rectangles.
      for (const Point corner : {Point{ink.x, ink.y}, Point{ink.right(), ink.bottom()}})
        EXPECT_TRUE(face.contains(corner)) << language.iconLabel << ": " << label.value();
    }
  }
}

// The two rules for word starts part on a text that already has its capital: "Leave the game"
// turns into "Leave The game" under AsciiAfterSpace and stays as it is under AnyAfterBlank.
TEST(LanguageFiles, SentencesComeOutWithOneCapital) {
  LanguageRun run;
  for (const LocLanguage& language : run.loc.languages()) {
    run.loc.pick(language);
    for (const auto key : {TextKeys::IDS_TR_LEAVE_THE_GAME, TextKeys::IDS_TR_TAP_HERE_TO_RESUME}) {
      const std::string text = run.loc.getTxt(key).value();
      EXPECT_EQ(inCase(text, TextCase::UpFirst),
                inCase(text, TextCase::UpFirst, WordStart::AnyAfterBlank));
    }
  }
}

}  // namespace
}  // namespace tovila
