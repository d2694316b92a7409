// Loads all that the game can show, and compares it with what lies in the data folder.
#include <gmock/gmock.h>

#include <set>

#include "engine/DataFile.h"
#include "engine/art/XmlFile.h"
#include "platform/DataFolder.h"
#include "playthrough/Player.h"

namespace tovila {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;
using testing::IsEmpty;

Names filesIn(const fs::path& root, const char* folder, const char* extension) {
  Names names;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder))
    if (entry.path().extension() == extension) names.insert(entry.path().lexically_relative(root));
  return names;
}

Names without(Names all, const Names& some) {
  for (const std::string& name : some) all.erase(name);
  return all;
}

// What is reached from the screens, and from the names that the code spells out.
class Content {
 public:
  Content() {
    const fs::path project = fs::canonical(data).parent_path();
    for (const char* extension : {".cpp", ".h"})
      for (const auto& file : filesIn(project, "src", extension))
        code_ += readDataFile(project, file);

    Player player;
    Library& library = player.root().library;
    library.onLoad = [this](const ClipDefinition& clip) { add(clip); };
    for (const auto& row : allScreens()) {
      player.root().gotoAndStop(row.first);
      addTree(player.stage());
    }
    for (const std::string& file : filesIn(data, "clips", ".xml")) addNamedClips(file, library);
  }

  bool spelledOut(const std::string& text) const { return code_.find(text) != std::string::npos; }

  fs::path data = findDataFolder();
  Names allClips, clips, pictures, labels, cuedSounds, badCues;

 private:
  void addNamedClips(const std::string& file, Library& library) {
    const XmlFile xml(file, library.read(file));
    const std::string prefix =
        fs::path(file).lexically_relative("clips").replace_extension().string() + ':';
    for (const auto node : xml.root().children("clip")) {
      const std::string id = node.attribute("id").value();
      allClips.insert(xml.placeOf(node));
      const std::string name = prefix + id;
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

  void addTree(const Node& node) {
    if (const auto* clip = dynamic_cast<const Clip*>(&node)) return add(clip->definition());
    for (const auto& child : node.children()) addTree(*child);
  }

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
  for (int effect = 0; effect <= static_cast<int>(Effect::scissorsound); ++effect)
    bank.play(static_cast<Effect>(effect));
  Names named = content.cuedSounds;
  for (const Sound& sound : audio.started) named.insert(soundFile(sound.name));
  const Names sounds = filesIn(content.data, "sounds", ".ogg");
  EXPECT_THAT(without(named, sounds), IsEmpty()) << "missing sounds";
  EXPECT_THAT(without(sounds, named), IsEmpty()) << "unused sounds";
}

TEST(Content, EveryPictureDrawsSomething) {
  Library library(findDataFolder());
  for (const fs::path file : filesIn(library.dataFolder(), "pictures", ".svg")) {
    const auto picture = library.picture(file.lexically_relative("pictures").replace_extension());
    const double scale = 32 / picture->bounds().width;
    const Bitmap bitmap = picture->rasterise(scale, scale, std::nullopt).bitmap;
    EXPECT_TRUE(std::any_of(bitmap.row(0), bitmap.row(bitmap.height()), std::identity())) << file;
  }
}

}  // namespace
}  // namespace tovila
