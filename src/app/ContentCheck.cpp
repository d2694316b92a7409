/*
 * Builds the whole game on a headless platform and makes it load its content, turning what throws
 * or does not match into a list of faults. Clips that need no params are read first, then each
 * screen is opened, then the recipe tables are measured against the clips they use. Every clip
 * loaded on the way passes through the onLoad hook, which checks its cues and gathers the label
 * keys they name. The texts come last, since they are compared with those gathered keys.
 */
#include "app/ContentCheck.h"

#include <fstream>
#include <map>
#include <set>

#include "app/Game.h"
#include "app/RecipeTable.h"
#include "engine/ContentError.h"
#include "engine/art/DefinitionTree.h"
#include "engine/art/XmlFile.h"
#include "pages/cooking/RecipeCheck.h"
#include "platform/headless/Headless.h"
#include "restaurant/RestaurantCheck.h"

namespace tovila {
namespace {

namespace fs = std::filesystem;

// A folder that does not exist gives an empty list, not an error. The extension includes its dot.
// Directories are iterated in no fixed order, so the sort is what keeps the faults in the same
// order from run to run.
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.path().extension() == extension) files.push_back(entry.path());
  std::ranges::sort(files);
  return files;
}

// Good for one run: the faults are moved out at its end, while the clips seen and the keys found
// pile up during it.
class ContentCheck {
 public:
  explicit ContentCheck(fs::path data) : data_(std::move(data)) {}

  Faults run() {
    // Declared before the game, which refers to its platform, so that it is destroyed after it.
    Headless outside;
    Game game(outside.platform, data_);
    Library& library = game.root().library;
    // Has to be set before the clips below are loaded, or their cues and label keys would be
    // missed.
    library.onLoad = [this](const ClipDefinition& clip) { cues(clip); };
    standaloneClips(library);
    for (const auto& screen : allScreens()) {
      // Each screen has a try of its own, so that one broken screen does not hide the faults of
      // the next.
      try {
        game.root().gotoAndStop(screen.first);
      } catch (const std::exception& fault) {
        faults_.add(fault, "the screen " + screen.first);
      }
    }
    for (const RecipeRow& row : recipeTable()) {
      if (row.pages) pages(*row.pages, library);
      if (row.restaurant) checkRestaurant(*row.restaurant, library, faults_);
    }
    for (const std::string& sound : bankedSounds()) soundFile(sound, "the sound bank");
    // Must follow everything that loads clips, because the cues add to labelKeys_ as clips come
    // in.
    texts("languages/game", labelKeys_);
    // With no keys from the clips, these files are only compared with one another.
    texts("languages/quindello", {});
    return std::move(faults_);
  }

 private:
  void pages(const PageTables& pages, Library& library) {
    cooking::checkRecipe(pages.cooking, library, faults_);
    try {
      tables(pages, library);
    } catch (const std::exception& fault) {
      faults_.add(fault);
    }
  }

  // What the shop and the decoration carry.
  void tables(const PageTables& pages, Library& library) {
    // The three kinds of shop differ in shape: one with a `shop` member is read through it, any
    // other is taken as the ShopTable itself. The pointer leads into `pages`, so nothing is
    // copied.
    const ShopTable& shop = *std::visit(
        [](const auto& table) -> const ShopTable* {
          if constexpr (requires { table.shop; })
            return &table.shop;
          else
            return &table;
        },
        pages.shop);
    int goods = 0;
    for (const GoodsGroup& group : shop.shelves) goods += group.count;
    // A missing "carried" element, or one without a clip, counts as 0 frames and so is reported as
    // too short. With shelves of 4 and 6 goods and a first drag frame of 2, the last frame needed
    // is 2 + 10 - 1 = 11.
    const Elements held = findIn(*library.definition(shop.clip), "carried");
    carried(shop.row, held.empty() || !held[0]->clip ? 0 : held[0]->clip->frames,
            shop.firstDragFrame + goods - 1);

    const DecorationTable& decoration = pages.decoration;
    const auto panels = library.definition("decoration/panels:carried",
                                           {{"options", decoration.dessert + "/dessert:options"}});
    for (const DecorationSide& side : decoration.sides)
      for (const Category& category : side.categories)
        carried(decoration.row, panels->frames, category.firstDragFrame + kToppingsPerCategory - 1);
  }

  // The clip of what can be carried there has a frame for each thing.
  void carried(const std::source_location& row, int frames, int last) {
    // Frames count from 1, so a last frame equal to the number of frames still fits. Spare frames
    // are no fault.
    if (last > frames)
      faults_.add(row, "carries frame " + std::to_string(last) +
                           ", and what can be carried there has " + std::to_string(frames));
  }

  // Every clip that needs no params, whether a screen shows it or not.
  void standaloneClips(Library& library) {
    for (const fs::path& path : filesIn(data_ / "clips", ".xml")) {
      const std::string file = path.lexically_relative(data_).generic_string();
      try {
        const XmlFile xml(file, library.read(file));
        // For example, "clips/shell/menu.xml" gives the prefix "shell/menu:", to which each clip's
        // id is added.
        const std::string prefix =
            fs::path(file).lexically_relative("clips").replace_extension().generic_string() + ':';
        for (const auto node : xml.root().children("clip")) {
          const std::string_view params = node.attribute("params").value();
          // A param written without '=' has to be given by whoever uses the clip. So "size=2" is
          // checked here, while "options size=2" is passed over because of its first word.
          if (std::ranges::any_of(words(params),
                                  [](auto word) { return word.find('=') == word.npos; }))
            continue;
          // The inner try lets the other clips of a file be checked after one fails; the outer one
          // is for a file that cannot be read or parsed.
          try {
            library.definition(prefix + node.attribute("id").value());
          } catch (const std::exception& fault) {
            faults_.add(fault);
          }
        }
      } catch (const std::exception& fault) {
        faults_.add(fault);
      }
    }
  }

  // The cues of every clip that is read, and of those that it holds.
  void cues(const ClipDefinition& clip) {
    // Clips are told apart by their place, so one that is held by many others is reported once.
    if (!cued_.insert(clip.place).second) return;
    for (const Script& script : clip.scripts)
      for (const Command& command : script.commands)
        if (command.verb == Command::Verb::Cue) cue(command.words, script.place);
    for (const Element& element : clip.elements)
      if (element.clip) cues(*element.clip);
  }

  // Expects at least the verb. A missing name becomes the empty string and is looked up like any
  // other.
  void cue(const std::vector<std::string>& words, const std::string& place) {
    const std::string& verb = words[0];
    const std::string name = words.size() > 1 ? words[1] : "";
    if (verb == "sound" && !effectNamed(name)) faults_.add(place, "plays no sound \"" + name + '"');
    if (verb == "silence" && !channelNamed(name))
      faults_.add(place, "silences no channel \"" + name + '"');
    if (verb == "playSound" || verb == "commonSnd") soundFile(name, place);
    // The key is the third word, and emplace keeps the place that used it first.
    if (verb == "label" && words.size() > 2) labelKeys_.emplace(words[2], place);
  }

  void soundFile(const std::string& name, const std::string& place) {
    // The qualified name is needed, since this method hides the free function that turns a name
    // into a path.
    if (!fs::is_regular_file(data_ / tovila::soundFile(name)))
      faults_.add(place, "plays " + tovila::soundFile(name) + ", which does not exist");
  }

  // Each language file has every key that the others or the clips use.
  void texts(const std::string& folder, const std::map<std::string, std::string>& used) {
    // Two passes: the first gathers the keys of each file and the union of them all, the second
    // asks each file for the whole union.
    std::map<std::string, std::set<std::string>> keysOf;
    std::map<std::string, std::string> all = used;
    for (const fs::path& path : filesIn(data_ / folder, ".txt")) {
      const std::string file = path.lexically_relative(data_).generic_string();
      std::ifstream in(path);
      // Made before any line is read, so that a file without a single key is still in the map and
      // is reported for all it lacks.
      auto& keys = keysOf[file];
      for (std::string line; std::getline(in, line);) {
        const auto start = line.find("IDS_");
        const auto equals = line.find('=');
        // "IDS_PLAY=Play" gives the key IDS_PLAY. Text before IDS_ is ignored, but a space before
        // '=' becomes part of the key.
        if (start == line.npos || equals == line.npos || equals < start) continue;
        const std::string key = line.substr(start, equals - start);
        keys.insert(key);
        // A key that a clip or an earlier file uses keeps that first user, which the fault then
        // names.
        all.emplace(key, file);
      }
    }
    for (const auto& [file, keys] : keysOf)
      for (const auto& [key, user] : all)
        if (!keys.contains(key))
          faults_.add(file,
                      std::string("has no ").append(key).append(" (used by ").append(user) + ')');
  }

  fs::path data_;
  Faults faults_;
  std::set<std::string> cued_;
  std::map<std::string, std::string> labelKeys_;  // and where each is used first
};

}  // namespace

Faults checkContent(const fs::path& dataFolder) { return ContentCheck(dataFolder).run(); }

}  // namespace tovila
