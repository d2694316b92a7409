// A clip shown as the system would show a screen of its own: in front of all that the game adds to
// the stage, and keeping its input from the game.
#pragma once

#include "engine/Scope.h"
#include "engine/Stage.h"
#include "engine/art/Library.h"

namespace tovila {

class Sheet {
 public:
  // The clip takes `name`, by which the playthrough knows it.
  Sheet(Stage& stage, Library& library, std::string clip, std::string name);
  ~Sheet() { close(); }

  // With `onBack` the sheet takes the keys too, and runs it for the back key.
  Clip& open(Action onBack = {});
  void close();
  bool isOpen() const { return clip_ != nullptr; }

  // These last until the sheet closes.
  void onClick(std::string_view button, Action action);
  void onTick(Action action);

 private:
  Stage& stage_;
  Library& library_;
  std::string clipName_;
  std::string name_;
  // Kept from the first opening: what the clip shows may be in no screen's use by the next, and
  // read afresh then it would hold up a frame.
  std::shared_ptr<const ClipDefinition> definition_;
  std::shared_ptr<Clip> clip_;
  Scope scope_{stage_};
};

// Shows the next of the desserts that a card can offer, `turn` counting the cards shown.
void offerNextDessert(Clip& card, int& turn);

}  // namespace tovila
