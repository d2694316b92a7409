/*
 * Ties what a screen starts to its `scope`, so that `leave` ends listeners, delayed steps and
 * tweens in one go before it takes the view off the stage. Cues from the clips end in the virtual
 * `call`, at once or after a delay. Buttons go through `arm` first and get their click handler
 * separately.
 */
#include "shell/Screen.h"

#include "engine/ContentError.h"
#include "shell/GameRoot.h"

namespace tovila {

Screen::Screen(GameRoot& root, const std::string& clip)
    : root(root), scope(root.stage), view_(root.library.make(clip)) {
  scope.listen(root.view(), event::kCue, [this](Event& cue) {
    // The cue "call funB1 500" runs the step funB1 after 500 ms; without the third word the step
    // runs at once, within the event.
    if (cue.words[0] != "call") return;
    const std::string& step = cue.words[1];
    if (cue.words.size() == 2) return call(step);
    scope.after(Millis(wholeNumber(cue.words[2])), [this, step] { call(step); });
  });
}

void Screen::call(const std::string& step) {
  // A screen whose clips make calls has to override this, or the first such call throws.
  throw ContentError(view_->describe(), "the screen has no step \"" + step + '"');
}

void Screen::leave() {
  scope.close();
  view_->removeFromParent();
}

Node& Screen::arm(Node& button) {
  button.input = Input::Whole;
  button.buttonMode = true;
  scope.listen(button, event::kRollOver, "itemOverFun", [this](Event& event) {
    if (!root.dragMc.coversPointer()) root.itemOverFun(*event.currentTarget);
  });
  return button;
}

Node& Screen::armMoreGames(std::string_view path) {
  Node& button = arm(path);
  scope.listen(button, event::kClick, "btnLinkHandler",
               [this](Event& event) { root.btnLinkHandler(event); });
  return button;
}

void Screen::onPointer(std::string_view type, Handler handler) {
  // A release counts wherever it falls, so that nothing stays held behind an overlay.
  Node& source = type == event::kUp ? static_cast<Node&>(root.stage) : root.view();
  scope.listen(source, type, std::move(handler));
}

void Screen::sound(Effect effect) const { root.sounds.play(effect); }

void Screen::slide(Node& node, double x) {
  scope.tween(node, {.x = x, .duration = 1s, .ease = Ease::Strong});
}

Transitions& Screen::transitions() const { return root.stage.transitions(); }

void Screen::menuExit() {
  sound(Effect::rollsound1);
  root.sounds.stopTools();
  root.gotoAndStop("menupage");
}

}  // namespace tovila
