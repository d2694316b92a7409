/*
 * Compares a recipe's stage table with its clip and reports mismatches as faults, going on after
 * each so that one run finds them all. The calls made by the clip's scripts are gathered first;
 * then each stage's labels and steps are looked up in the clip and in those calls.
 */
#include "restaurant/RestaurantCheck.h"

#include <algorithm>
#include <set>

#include "engine/art/DefinitionTree.h"

namespace tovila {
namespace {

std::string inQuotes(const std::string& name) { return '"' + name + '"'; }

class RestaurantCheck {
 public:
  RestaurantCheck(const ClipDefinition& game, Faults& faults) : game_(game), faults_(faults) {
    DefinitionTree(game).forEachTimeline([this](const ClipDefinition& clip) {
      for (const Script& script : clip.scripts)
        for (const Command& command : script.commands)
          if (command.words.size() > 1 && command.words[0] == "call")
            calls_.insert(command.words[1]);
    });
  }

  void stage(const StageRow& stage) {
    // Must come first: every fault below is reported at this row, those of the steps included.
    row_ = stage.label.row;
    label(stage.label);
    if (!stage.byWayOf.empty()) label(stage.byWayOf);
    for (const StepRow& step : stage.steps)
      std::visit([this](const auto& own) { this->step(own); }, step);
  }

 private:
  void step(const BowlIn&) { child("bowl"); }
  void step(const SlideIn& row) { child(row.name); }
  void step(const SlideOut& row) { child(row.name); }
  void step(const Tap& row) { child(row.name); }
  void step(const DropIn& row) {
    item(row.item);
    // An empty `until` means that the step waits for no call.
    if (!row.until.empty()) called(row.until);
  }
  void step(const TransferLoop& row) {
    item(row.item);
    called(row.loaded);
    called(row.emptied);
  }
  void step(const MouldFill& row) { item(row.item); }
  // Takes the kinds of step without an overload above. A new kind that names clips or calls needs
  // its own, or it passes here unchecked.
  void step(const auto&) {}

  void label(const std::string& name) {
    if (std::ranges::find(game_.labels, name, &std::pair<std::string, int>::first) ==
        game_.labels.end())
      faults_.add(row_, "the clip has no label " + inQuotes(name));
  }

  // Item 3 is the child "item3".
  void item(const Item& item) { child("item" + std::to_string(item.number)); }

  void child(const std::string& path) {
    // A path may match several elements, and one with a clip is enough. A path that matches
    // nothing is a fault as well.
    if (std::ranges::none_of(findIn(game_, path),
                             [](const Element* element) { return element->clip != nullptr; }))
      faults_.add(row_, "names " + inQuotes(path) + ", which is no clip of the stage");
  }

  void called(const std::string& name) {
    if (!calls_.contains(name))
      faults_.add(row_, "waits for the call " + inQuotes(name) + ", which no clip makes");
  }

  const ClipDefinition& game_;
  Faults& faults_;
  std::set<std::string> calls_;
  std::source_location row_;
};

}  // namespace

void checkRestaurant(const RestaurantRecipe& recipe, Library& library, Faults& faults) {
  std::shared_ptr<const ClipDefinition> game;
  try {
    game = library.definition(recipe.clip);
  } catch (const std::exception& fault) {
    // Without the clip there is nothing to compare with, so this is the only fault added.
    return faults.add(fault);
  }
  // The check keeps a reference to the clip's definition, which `game` holds alive until the end.
  RestaurantCheck check(*game, faults);
  for (const StageRow& stage : recipe.stages) check.stage(stage);
}

}  // namespace tovila
