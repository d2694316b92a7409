// Loads all that the game can show, and compares it with what lies in the data folder.
#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "app/ContentCheck.h"
#include "engine/DataFile.h"
#include "engine/art/XmlFile.h"
#include "pages/cooking/RecipeCheck.h"
#include "platform/DataFolder.h"
#include "playthrough/Player.h"
#include "restaurant/RestaurantCheck.h"
#include "support/Workshop.h"

namespace tovila {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// Paths are relative to `root`: with the data folder as `root`, a file is listed as
// clips/layer-cake/baking.xml. `extension` includes the dot. A folder that does not exist makes
// the iterator throw.
Names filesIn(const fs::path& root, const char* folder, const char* extension) {
  Names names;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder))
    if (entry.path().extension() == extension) names.insert(entry.path().lexically_relative(root));
  return names;
}

// Names in `some` that `all` lacks are passed over, so the order of the arguments decides what a
// test finds: what is missing, or what is unused.
Names without(Names all, const Names& some) {
  for (const std::string& name : some) all.erase(name);
  return all;
}

// What is reached from the screens, and from the names that the code spells out.
class Content {
 public:
  // The order matters. The sources are read first, because `addNamedClips` searches them; the
  // screens are walked next, so that afterwards only clips not yet reached need to be looked up by
  // name.
  Content() {
    // Links are resolved before the parent is taken, so `src` must lie beside the real data
    // folder.
    const fs::path project = fs::canonical(data).parent_path();
    for (const char* extension : {".cpp", ".h"})
      for (const auto& file : filesIn(project, "src", extension))
        code_ += readDataFile(project, file);

    Player player;
    Library& library = player.root().library;
    // Catches clips as the library loads them during the walk, even if they have left the stage
    // again when `addTree` looks.
    library.onLoad = [this](const ClipDefinition& clip) { add(clip); };
    for (const auto& [label, row] : allScreens()) {
      // A screen may pass the player on as soon as it is entered. The label is therefore compared
      // first, and a screen that has already moved on is not held against its row.
      player.root().gotoAndStop(label);
      // A screen is read ahead by the clip that its row names.
      if (player.root().currentLabel() == label &&
          &player.screen().definition() != library.definition(row.clip).get())
        misnamedScreens.insert(label);
      addTree(player.stage());
    }
    for (const std::string& file : filesIn(data, "clips", ".xml")) addNamedClips(file, library);
  }

  // A plain search of the text, comments included. Callers put the quotes in themselves, so that
  // "bg1" is not found within "bg10".
  bool spelledOut(const std::string& text) const { return code_.find(text) != std::string::npos; }

  fs::path data = findDataFolder();
  Names allClips, clips, pictures, labels, cuedSounds, badCues, misnamedScreens;

 private:
  void addNamedClips(const std::string& file, Library& library) {
    const XmlFile xml(file, library.read(file));
    // From clips/layer-cake/baking.xml comes the prefix layer-cake/baking: and the id is then
    // added to it.
    const std::string prefix =
        fs::path(file).lexically_relative("clips").replace_extension().string() + ':';
    for (const auto node : xml.root().children("clip")) {
      const std::string id = node.attribute("id").value();
      // Noted before the test of the name, so that a clip which nothing reaches turns up in
      // `allClips` alone and is reported as unused.
      allClips.insert(xml.placeOf(node));
      const std::string name = prefix + id;
      // The code may spell the name out whole, or keep the prefix and the id as two strings and
      // join them.
      const bool named = spelledOut('"' + name + '"') ||
                         (spelledOut('"' + prefix + '"') && spelledOut('"' + id + '"'));
      if (!named || clips.contains(xml.placeOf(node))) continue;
      // What the code works out at run time stands for a number here.
      Params params;
      for (const auto word : words(node.attribute("params").value()))
        if (word.find('=') == std::string_view::npos) params.emplace(word, "1");
      add(*library.definition(prefix + id, params));
    }
  }

  // Stops at the first clip on each branch. From there `add` follows the definition, and so finds
  // elements that need not be on the stage at the moment.
  void addTree(const Node& node) {
    if (const auto* clip = dynamic_cast<const Clip*>(&node)) return add(clip->definition());
    for (const auto& child : node.children()) addTree(*child);
  }

  // Runs as often as a clip is reached; the sets absorb the repeats.
  void add(const ClipDefinition& clip) {
    clips.insert(clip.place);
    for (const auto& label : clip.labels) labels.insert(label.first);
    for (const Script& script : clip.scripts)
      for (const Command& command : script.commands) addCommand(command.words, clip.place);
    for (const Element& element : clip.elements) {
      if (element.picture) pictures.insert(element.picture->file());
      if (element.clip) add(*element.clip);
    }
  }

  void addCommand(const std::vector<std::string>& words, const std::string& place) {
    if (words[0] == "playSound" || words[0] == "commonSnd")
      cuedSounds.insert(soundFile(words.at(1)));
    // "playSound btn" is right, since that command takes the sound's own name, but "sound btn" is
    // a bad cue: the effect is called rollsound. "silence bgChannel" is bad too, as clips may stop
    // only the channels that `channelNamed` knows.
    if ((words[0] == "sound" && !effectNamed(words.at(1))) ||
        (words[0] == "silence" && !channelNamed(words.at(1))))
      badCues.insert(place + ' ' + words[1]);
  }

  std::string code_;
};

TEST(Content, AllThatIsNamedExistsAndNothingIsUnused) {
  const Content content;
  EXPECT_THAT(without(content.allClips, content.clips), IsEmpty()) << "unused clips";
  EXPECT_THAT(content.badCues, IsEmpty());
  EXPECT_THAT(content.misnamedScreens, IsEmpty());

  // A picture counts as used if a clip places it or if the code names it in quotes, without folder
  // "pictures" and without extension.
  Names unused = without(filesIn(content.data, "pictures", ".svg"), content.pictures);
  std::erase_if(unused, [&](const std::string& file) {
    return content.spelledOut(
        '"' + fs::path(file).lexically_relative("pictures").replace_extension().string() + '"');
  });
  EXPECT_THAT(unused, IsEmpty()) << "unused pictures";

  unused = content.labels;
  std::erase_if(unused,
                [&](const std::string& label) { return content.spelledOut('"' + label + '"'); });
  EXPECT_THAT(unused, IsEmpty()) << "unused labels";

  MemoryAudio audio;
  SoundBank bank(audio);
  bank.bg1soundChannel();
  bank.bg2soundChannel();
  // scissorsound must stay the last enumerator. An effect added after it would not be played here,
  // and its file could be reported as unused.
  for (int effect = 0; effect <= static_cast<int>(Effect::scissorsound); ++effect)
    bank.play(static_cast<Effect>(effect));
  Names named = content.cuedSounds;
  for (const Sound& sound : audio.started) named.insert(soundFile(sound.name));
  const Names sounds = filesIn(content.data, "sounds", ".ogg");
  // The same two sets are compared both ways: first for names without a file, then for files
  // without a name.
  EXPECT_THAT(without(named, sounds), IsEmpty()) << "missing sounds";
  EXPECT_THAT(without(sounds, named), IsEmpty()) << "unused sounds";
}

TEST(Content, EveryPictureDrawsSomething) {
  Library library(findDataFolder());
  for (const fs::path file : filesIn(library.dataFolder(), "pictures", ".svg")) {
    const auto picture = library.picture(file.lexically_relative("pictures").replace_extension());
    // Brings each picture to a width of 32 pixels: one that is 64 units wide is drawn at a scale
    // of 0.5, its height in proportion.
    const double scale = 32 / picture->bounds().width;
    const Bitmap bitmap = picture->rasterise(scale, scale, std::nullopt).bitmap;
    // One pixel that is not zero is enough. The range runs from the first row to just past the
    // last.
    EXPECT_TRUE(std::any_of(bitmap.row(0), bitmap.row(bitmap.height()), std::identity())) << file;
  }
}

// Replaces the first `from` of a file by `to`, and returns its place.
std::string breakFile(const fs::path& data, const std::string& file, const std::string& from,
                      const std::string& to) {
  // `from` must occur in the file, or `replace` throws std::out_of_range.
  std::string text = readDataFile(data, file);
  const std::size_t at = text.find(from);
  text.replace(at, from.size(), to);
  // The stream is a temporary, so the file is written out and closed before the next statement.
  std::ofstream(data / file) << text;
  return file + ':' + std::to_string(std::ranges::count(text.substr(0, at), '\n') + 1);
}

TEST(ContentCheck, PassesTheShippedData) {
  EXPECT_THAT(checkContent(findDataFolder()).all(), IsEmpty());
}

TEST(ContentCheck, ListsEveryBrokenReferenceOfTheDataWithItsFileAndLine) {
  // The faults are written into a copy, which keeps the data that the other tests read intact.
  const TemporaryFolder copy;
  fs::copy(findDataFolder(), copy.path(), fs::copy_options::recursive);
  const std::string call =
      breakFile(copy.path(), "clips/layer-cake/baking.xml", "call funB100", "call funB1000");
  const std::string clip = breakFile(copy.path(), "clips/cheesecake/blending.xml",
                                     "kitchen/standing:standing", "kitchen/standing:lying");
  // Only the French file loses the key; the Arabic one still has it, which is what shows that it
  // is missing.
  breakFile(copy.path(), "languages/game/TranslateClass_FR.txt", "IDS_TR_NEXT=", "TR_NEXT=");
  // One frame fewer is enough, because the trifle's decoration carries frame 489.
  breakFile(copy.path(), "clips/decoration/panels.xml", R"(id="carried" frames="489")",
            R"(id="carried" frames="488")");
  // ElementsAre allows no further fault and fixes the order, which here is that of the messages'
  // text, not that in which the files were broken.
  EXPECT_THAT(
      checkContent(copy.path()).all(),
      ElementsAre(clip + ": there is no clip kitchen/standing:lying",
                  call + ": calls \"funB1000\", which is no step of its recipe",
                  "languages/game/TranslateClass_FR.txt: has no IDS_TR_NEXT (used by "
                  "languages/game/TranslateClass_AR.txt)",
                  AllOf(HasSubstr("src/pages/recipes/trifle/Decoration.cpp:"),
                        EndsWith(": carries frame 489, and what can be carried there has 488"))));
}

TEST(ContentCheck, NamesTheRowOfEachFaultOfARecipe) {
  using namespace cooking;
  Workshop workshop;
  workshop.folder.write("clips/t/t.xml", R"(<clips>
    <clip id="screen">
      <place name="hints" clip="hints"/>
      <place name="props" clip="props"/>
    </clip>
    <clip id="hints" frames="3"><zone name="hitMc1" on="2"/><zone name="hitMc2" on="3"/></clip>
    <clip id="props">
      <clip name="bowl" frames="5"><label name="a1" frame="2"/><zone name="inBowl"/></clip>
    </clip>
    <clip id="carried" frames="2"/>
  </clips>)");
  // The rows are expected by their distance from this line: funB1 stands 7 lines below it and
  // funB4 10. A line added or removed in between shifts the offsets given to `row`.
  const int line = __LINE__;
  const Recipe recipe{
      .clip = "t/t:screen",
      .carried = "t/t:carried",
      .parts = {.props = "props", .hints = "hints"},
      .intro = {0ms, "funB1"},
      .steps = {
          step("funB1").prompt(2, "hitMc1").carry(1).dropOn(3, "hitMc2", play("bowl", "a1")),
          step("funB2").prompt(2, "inBowl").carry(2).dropOn(2, "hitMc2").then(0ms, "funB1"),
          step("funB3").prompt(4, "hitMc1").carry(3).tap().then(0ms, "funB9"),
          step("funB4")
              .does(play("cup"), play("bowl", "a2"), setFrame("bowl", 6), show("hints"))
              .then(0ms),
      }};
  Faults faults;
  checkRecipe(recipe, *workshop.library, faults);
  const auto row = [line](int offset, const char* fault) {
    return EndsWith("ContentTest.cpp:" + std::to_string(line + offset) + ": " + fault);
  };
  // The row of funB1, at offset 7, is absent because it is sound: its hint frames 2 and 3 hold the
  // zones it names, and it carries frame 1 of 2.
  EXPECT_THAT(
      faults.all(),
      ElementsAre(row(8, "hint frame 2 has no \"hitMc2\""), row(9, "\"hints\" has no frame 4"),
                  row(9, "carries frame 3 of \"t/t:carried\", which has 2"),
                  row(9, "goes on to \"funB9\", which is no step"),
                  row(10, "\"bowl\" has no frame 6"), row(10, "\"bowl\" has no label \"a2\""),
                  row(10, "goes on to the next row, and there is none"),
                  row(10, "names \"cup\", which the screen lacks")));
}

TEST(ContentCheck, NamesTheRowOfEachFaultOfARestaurant) {
  Workshop workshop;
  // The art has item1, the labels bg1 and bg2, and a single call, tweenfunbg1. The first stage
  // below gets by with that; the second asks for an item, a label and a call that are not there.
  workshop.folder.write("clips/t/t.xml", R"(<clips><clip id="game" frames="2">
    <label name="bg1" frame="1"/><label name="bg2" frame="2"/>
    <clip name="bowl" frames="2"><script frame="2" do="stop; call tweenfunbg1"/></clip>
    <clip name="item1"/>
  </clip></clips>)");
  const int line = __LINE__;
  const RestaurantRecipe recipe{
      .clip = "t/t:game",
      .stages = {
          {.label = "bg1", .code = "bg1", .steps = {BowlIn{}, DropIn{{1}}}},
          {.label = "bg3", .steps = {SlideIn{"item2"}, DropIn{.item = {1}, .until = "mixpress"}}},
      }};
  Faults faults;
  checkRestaurant(recipe, *workshop.library, faults);
  // The stage bg3 stands 5 lines below `line`, and all three faults belong to it.
  const std::string row = "ContentTest.cpp:" + std::to_string(line + 5) + ": ";
  EXPECT_THAT(faults.all(),
              ElementsAre(EndsWith(row + "names \"item2\", which is no clip of the stage"),
                          EndsWith(row + "the clip has no label \"bg3\""),
                          EndsWith(row + "waits for the call \"mixpress\", which no clip makes")));
}

}  // namespace
}  // namespace tovila
