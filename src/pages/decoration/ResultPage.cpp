/*
 * Shows the finished dish and offers the ways on from it. On entry the layer frames kept in the
 * root's progress are put back on the dish, then the caption and buttons come in and get their
 * click actions. Printing and saving are wired only when the table names a picture; both need a
 * free dialog and start it through one shared step that also deals with encoding failures.
 */
#include "pages/decoration/ResultPage.h"

#include <stdexcept>

#include "engine/draw/Encoding.h"
#include "shell/GameRoot.h"

namespace tovila {
namespace {

constexpr const char* kProposedName = "Tovila.jpg";
constexpr int kJpegQuality = 100;

}  // namespace

// The base is built first, so `clipOf` gets the pointer before `table_` dereferences it; a null
// must not get past that call.
ResultPage::ResultPage(GameRoot& root, const ResultTable* table, const RecipeRoute& recipe)
    : Screen(root, clipOf(table, recipe)), table_(*table), recipe_(recipe) {}

void ResultPage::enter() {
  root.playWipe();
  for (const auto& [layer, frame] : root.progress.layerFrames)
    view().child(table_.dish).clip(layer).gotoAndStop(frame);

  transitions().zoomIn(view().child(table_.caption), 500ms);
  onClick(bringIn({table_.menu}, 500ms), [this] {
    // Only leaving by the menu marks the recipe; a replay leaves the mark as it was.
    root.progress.selectNo[recipe_.number] = true;
    root.gotoAndStop("menupage");
  });
  onClick(bringIn(table_.replay), [this] { root.gotoAndStop("startpage"); });
  bringIn(table_.moreGames);
  armMoreGames(table_.moreGames.name);
  if (!table_.picture.empty()) {
    onClick(bringIn(table_.print), [this] { print(); });
    onClick(bringIn(table_.save), [this] { save(); });
    // Catches a dialog that fails after it has started; a failed encoding sounds its own error in
    // `handOver`.
    scope.listen(root.dialogWatch, DialogWatch::ENDED, [this](Event&) {
      if (root.platform.pictureDialogs->state() == PictureDialogs::State::Failed)
        sound(Effect::wrongsound);
    });
  }

  sound(Effect::pointsound);
  root.playStars();
  root.chartBoost.showInterstitial();
}

Node& ResultPage::bringIn(const ResultButton& button, Millis duration) {
  Node& node = view().child(button.name);
  if (button.from == Compass::Centre)
    transitions().zoomIn(node, duration);
  else
    transitions().flyIn(node, button.from, duration);
  return node;
}

void ResultPage::onClick(Node& button, Action action) {
  scope.listen(arm(button), event::kClick, [this, action = std::move(action)](Event&) {
    // Sounded first, since the action may lead to another screen.
    sound(Effect::rollsound1);
    action();
  });
}

void ResultPage::print() {
  PictureDialogs* dialogs = root.dialogWatch.free();
  // Without a free dialog the click has only its sound.
  if (!dialogs) return;
  const Node& picture = view().child(table_.picture);
  const Rect bounds = wholePixels(picture.localBounds());
  const Rect area{0, 0, bounds.width, bounds.height};
  handOver([&] {
    dialogs->print(encodePng(root.renderer.capture(picture, area, static_cast<int>(area.width),
                                                   static_cast<int>(area.height))));
  });
}

void ResultPage::save() {
  PictureDialogs* dialogs = root.dialogWatch.free();
  if (!dialogs) return;
  const Bitmap picture = root.renderer.capture(view().child(table_.picture));
  handOver([&] { dialogs->save(encodeJpeg(picture, kJpegQuality), kProposedName); });
}

// A picture that cannot be encoded fails like one that the dialog could not write.
void ResultPage::handOver(const Action& startDialog) {
  try {
    startDialog();
  } catch (const std::runtime_error& fault) {
    root.platform.log.write(std::string("[Dialogs] cannot encode the picture: ") + fault.what());
    sound(Effect::wrongsound);
    return;
  }
  // Reached only once `startDialog` has returned normally, so a failed encoding leaves nothing to
  // follow.
  root.dialogWatch.follow();
}

}  // namespace tovila
