/*
 * Compares a recipe's table with the clip definitions it will be played on, and adds a fault for
 * each mismatch instead of stopping at the first. checkRecipe() loads the definitions and hands
 * them to one RecipeCheck, whose run() goes through the scripts, the entry and intro, and then the
 * steps in table order. Acts end in mention(), while the goals of tasks also go through pressed()
 * and zones(), which look at an instance of a part set to the frame in question. The step names,
 * the definition trees and those instances are shared by all these checks.
 */
#include "pages/cooking/RecipeCheck.h"

#include <set>

#include "engine/art/DefinitionTree.h"

namespace tovila::cooking {
namespace {

std::string inQuotes(std::string_view name) { return '"' + std::string(name) + '"'; }

class RecipeCheck {
 public:
  // Without the carried clip, what is carried goes unchecked.
  RecipeCheck(const Recipe& recipe, Faults& faults, std::shared_ptr<const ClipDefinition> screen,
              std::shared_ptr<const ClipDefinition> carried)
      : recipe_(recipe),
        faults_(faults),
        screen_(std::move(screen)),
        carried_(std::move(carried)),
        tree_(*screen_),
        props_(*screen_, recipe.parts.hints) {
    // All names are gathered before any check runs, because a step or script may go on to a row
    // further down the table.
    for (const CookingStep& step : recipe.steps) names_.insert(step.name);
  }

  void run() {
    calls(*screen_);
    if (carried_) calls(*carried_);
    acts(recipe_.row, recipe_.entry);
    link(recipe_.row, recipe_.intro);
    for (const CookingStep& step : recipe_.steps) {
      acts(step.row, step.acts);
      // An empty step name means the row below, which StepChain finds with stepAfter(). Only the
      // last row has none, and comparing addresses tells it apart even if two rows look alike.
      if (step.next && !step.next->step.empty()) link(step.row, *step.next);
      if (step.next && step.next->step.empty() && &step == &recipe_.steps.back())
        faults_.add(step.row, "goes on to the next row, and there is none");
      if (step.prompted) pressed(step.row, step.prompted->hint, step.prompted->pressed);
      for (const Task& task : step.tasks) this->task(step.row, task);
    }
  }

 private:
  // A script command split into "call" and "funXX3" passes only if funXX3 is a row of the table.
  // The size is tested first, so that a lone "call" is not read past its end. The fault carries
  // the script's place, since no table row is involved.
  void calls(const ClipDefinition& root) {
    DefinitionTree(root).forEachTimeline([this](const ClipDefinition& clip) {
      for (const Script& script : clip.scripts)
        for (const Command& command : script.commands)
          if (command.words.size() > 1 && command.words[0] == "call" &&
              !names_.contains(command.words[1]))
            faults_.add(script.place,
                        "calls " + inQuotes(command.words[1]) + ", which is no step of its recipe");
    });
  }

  void link(const std::source_location& row, const Link& link) {
    if (!names_.contains(link.step))
      faults_.add(row, "goes on to " + inQuotes(link.step) + ", which is no step");
  }

  void task(const std::source_location& row, const Task& task) {
    // With 10 frames in the carried clip, frame 10 passes and 11 is a fault. A task that carries
    // nothing has 0 here and passes too.
    if (carried_ && task.carried > carried_->frames)
      faults_.add(row, "carries frame " + std::to_string(task.carried) + " of " +
                           inQuotes(recipe_.carried) + ", which has " +
                           std::to_string(carried_->frames));
    acts(row, task.onCarry);
    acts(row, task.onSuccess);
    if (task.onMiss) acts(row, *task.onMiss);
    // The goal holds one alternative at a time and get_if gives null for the others, so at most
    // one of these four blocks runs. A tap matches none of them, as it needs no zone.
    if (const auto* drop = std::get_if<DragStep>(&task.goal))
      pressed(row, drop->hint, drop->target);
    if (const auto* rub = std::get_if<RubStep>(&task.goal)) {
      pressed(row, rub->hint, rub->area);
      // The fill has to be a clip, because StepChain::rub() moves it on frame by frame.
      mention(row, {.path = rub->fill, .clip = true});
    }
    if (const auto* stroke = std::get_if<StrokeStep>(&task.goal))
      zones(row, recipe_.parts.strokes, stroke->arrow, {"arrowhit1", "arrowhit4"});
    if (const auto* trace = std::get_if<TraceStep>(&task.goal))
      zones(row, recipe_.parts.traces, trace->line, {"hit1", "hit2", "hit3"});
  }

  void acts(const std::source_location& row, const Acts& acts) {
    for (const Act& act : acts)
      for (const Mention& mentioned : act.mentions()) mention(row, mentioned);
  }

  void mention(const std::source_location& row, const Mention& mentioned) {
    // An act names either a part, whose real name comes from this recipe, or a path of its own.
    // The part wins when it is set.
    const std::string& path = mentioned.part ? recipe_.parts.*mentioned.part : mentioned.path;
    constexpr std::string_view kCarried = "dragMc/";
    if (path.starts_with(kCarried) && !carried_) return;
    // The prefix is cut off before the search: "dragMc/sample" becomes "sample", looked up in the
    // carried clip. Other paths are looked up in the screen.
    const Elements found = path.starts_with(kCarried)
                               ? findIn(*carried_, path.substr(kCarried.size()))
                               : tree_.findDeep(path);
    if (found.empty())
      return faults_.add(row, "names " + inQuotes(path) + ", which the screen lacks");
    if (!mentioned.clip) return;
    std::vector<const ClipDefinition*> clips;
    for (const Element* element : found)
      if (element->clip) clips.push_back(element->clip.get());
    if (clips.empty()) return faults_.add(row, inQuotes(path) + " is not a clip");
    if (const auto* frame = std::get_if<int>(&mentioned.frame)) {
      // A path may match several elements, and one that fits is enough: with clips of 3 and 5
      // frames, frame 4 passes and frame 6 is a fault.
      if (std::ranges::none_of(clips, [&](auto* clip) { return *frame <= clip->frames; }))
        faults_.add(row, inQuotes(path) + " has no frame " + std::to_string(*frame));
    }
    if (const auto* label = std::get_if<std::string>(&mentioned.frame)) {
      if (std::ranges::none_of(clips, [&](auto* clip) {
            return std::ranges::find(clip->labels, *label, &std::pair<std::string, int>::first) !=
                   clip->labels.end();
          }))
        faults_.add(row, inQuotes(path) + " has no label " + inQuotes(*label));
    }
  }

  // What is pressed or dropped on is a zone of the hint frame, or a prop.
  void pressed(const std::source_location& row, int hint, const std::string& name) {
    Clip* hints = frameOf(row, recipe_.parts.hints, hint);
    // A null here means that frameOf() has already added its fault, so a second one about the name
    // would only repeat it.
    if (!hints || hints->find(name) || !props_.findDeep(name).empty()) return;
    faults_.add(row, "hint frame " + std::to_string(hint) + " has no " + inQuotes(name));
  }

  void zones(const std::source_location& row, const std::string& part, int frame,
             std::initializer_list<const char*> names) {
    Clip* clip = frameOf(row, part, frame);
    for (const char* name : names)
      if (clip && !clip->find(name))
        faults_.add(row, inQuotes(part) + " has no " + inQuotes(name) + " on frame " +
                             std::to_string(frame));
  }

  // An instance of the part, on that frame.
  Clip* frameOf(const std::source_location& row, const std::string& part, int frame) {
    // This is a reference into the map, so the instance made below is kept for later rows. After a
    // failure the entry stays null, and the next row that needs the part looks again and gets a
    // fault of its own.
    auto& made = parts_[part];
    if (!made) {
      const Elements found = tree_.findDeep(part);
      if (found.empty() || !found.front()->clip) {
        faults_.add(row, "the screen has no clip " + inQuotes(part));
        return nullptr;
      }
      made = Clip::make(found.front()->clip);
    }
    if (frame < 1 || frame > made->totalFrames()) {
      faults_.add(row, inQuotes(part) + " has no frame " + std::to_string(frame));
      return nullptr;
    }
    // Each part has one instance, moved to whatever frame is asked for. The pointer stays valid as
    // long as the checker, but its children are those of the latest call, so look them up before
    // asking for another frame.
    made->gotoAndStop(frame);
    return made.get();
  }

  const Recipe& recipe_;
  Faults& faults_;
  // Declared before the trees because members are initialised in this order, and both trees are
  // built from *screen_. The screen must therefore not be null, though the carried clip may be.
  std::shared_ptr<const ClipDefinition> screen_, carried_;
  DefinitionTree tree_;
  DefinitionTree props_;  // all but the hints
  std::set<std::string, std::less<>> names_;
  std::map<std::string, std::shared_ptr<Clip>> parts_;
};

}  // namespace

void checkRecipe(const Recipe& recipe, Library& library, Faults& faults) {
  std::shared_ptr<const ClipDefinition> screen, carried;
  for (auto [clip, name] : {std::pair{&screen, &recipe.clip}, {&carried, &recipe.carried}}) {
    // Each clip is loaded in its own try, so a failure of one still lets the other load. Without
    // the screen there is nothing to compare with, and only the loading faults are reported.
    try {
      *clip = library.definition(*name);
    } catch (const std::exception& fault) {
      faults.add(fault);
    }
  }
  if (screen) RecipeCheck(recipe, faults, screen, carried).run();
}

}  // namespace tovila::cooking
