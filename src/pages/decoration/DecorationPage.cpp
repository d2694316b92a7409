/*
 * Runs a decoration screen from its table: enter() places the bars and panels, arms the buttons
 * and schedules the entrance. A bar button opens a panel on its category's frame, a press on a
 * topping goes to pick(), and the next release goes to drop(). The two share carried_, which is
 * set only while a topping is on the pointer. The layers' current frames are the whole record of
 * the dessert, and show() copies them to the shared progress before it leaves the screen.
 */
#include "pages/decoration/DecorationPage.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "pages/decoration/DropSpot.h"
#include "pages/decoration/Lesson.h"
#include "shell/GameRoot.h"

namespace tovila {
namespace {

// How low the arrow's tip must be for the whole arrow to stay on the stage, and clear of a bar
// along the top, at the top of its bob.
constexpr double kLowestTop = 130;

}  // namespace

// The table is kept by reference, so it must outlive the page. The base class is built first,
// which is why view() can already be used for the members.
DecorationPage::DecorationPage(GameRoot& root, const DecorationTable* table,
                               const RecipeRoute& recipe)
    : Screen(root, clipOf(table, recipe)),
      table_(*table),
      recipe_(recipe),
      dish_(view().clip(table->dish)) {}

void DecorationPage::enter() {
  root.playWipe();
  root.readAhead({recipe_.result});
  // Layer names such as deco1 recur from dessert to dessert, so frames left from an earlier one
  // would otherwise mix with this one's.
  root.progress.layerFrames.clear();
  root.dragMc.load(root.library.make("decoration/panels:carried",
                                     {{"options", table_.dessert + "/dessert:options"}}));
  // The handlers keep references to the sides. A deque leaves its elements in place when one is
  // added at the end, where a vector could move them.
  for (const DecorationSide& side : table_.sides)
    setUp(sides_.emplace_back(side, view().child(side.bar), view().clip(side.panel)));

  armMoreGames(table_.moreGames);
  onPress(arm(table_.menu), [this] { menuExit(); });
  onPress(arm(table_.show), [this] { show(); });
  onPointer(event::kUp, [this](Event&) { drop(); });
  scheduleIntro();
}

void DecorationPage::onPress(Node& button, Action action) {
  scope.listen(button, event::kDown, [action = std::move(action)](Event&) { action(); });
}

// Side has noted the resting places of its bar and panel while it was being built, so both can now
// be moved off to their entry positions without losing the way back.
void DecorationPage::setUp(Side& side) {
  const DecorationSide& table = side.table;
  if (table.barComesDown)
    side.bar.y = table.barEntry;
  else
    side.bar.x = table.barEntry;
  side.panel.x = table.panelEntryX;
  if (table.scrolls()) side.barStrip.emplace(root, side.bar, table.barStrip);

  const Node& buttons = table.scrolls() ? side.bar.child(table.barStrip.strip) : side.bar;
  // Panel frames count from 1 in the order of the table, so the third category opens frame 3. The
  // capture below raises the count as each handler is made, and every handler keeps its own
  // number.
  int frame = 0;
  for (const Category& category : table.categories) {
    layerOf(category).gotoAndStop(category.startFrame);
    Node& button = arm(buttons.child(category.button));
    onPress(button, [this, &side, frame = ++frame] { open(side, frame); });
  }
  onPress(arm(side.panel.child(table.close)), [this, &side] { close(side); });
  onPress(arm(side.panel.child(table.clear)), [this, &side] { clear(side.category()); });
  // The panel's first palette has to be set up here, because open() does so only when the frame
  // changes.
  setUpPalette(side);
}

// Each frame of a panel brings a strip and toppings of its own.
void DecorationPage::setUpPalette(Side& side) {
  // The category is read from the panel's current frame, so the panel must already stand on the
  // new frame. It lies in the table, not in the page, so handlers may hold a reference to it.
  const Category& category = side.category();
  side.paletteStrip.emplace(root, side.panel, category.strip);
  for (int topping = 1; topping <= kToppingsPerCategory; ++topping) {
    Node& item = side.panel.child(category.item(topping));
    item.input = Input::Whole;
    item.buttonMode = true;
    scope.listen(item, event::kRollOver, [this, &item](Event&) {
      if (table_.itemsGrow)
        root.itemOverFun(item);
      else
        sound(Effect::clicksound);
    });
    onPress(item, [this, &category, topping, &item] { pick(category, topping, item); });
  }
}

// The cook walks in, then the bars, then the buttons.
void DecorationPage::scheduleIntro() {
  // The first side decides the sounds for all sides. The steps overlap: the bars start at 1200 ms
  // and take a second, while the buttons start to zoom in at 1600 ms.
  const bool scrolls = table_.sides.front().scrolls();
  const std::array buttons{&view().child(table_.moreGames), &view().child(table_.menu),
                           &view().child(table_.show)};
  for (Node* button : buttons) button->visible = false;
  view().child(table_.guide).x = table_.guideEntryX;

  scope.after(600ms, [this] {
    sound(Effect::cutsound);
    slide(view().child(table_.guide), table_.guideX);
  });
  scope.after(1200ms, [this, scrolls] {
    sound(scrolls ? Effect::iconsound : Effect::panel2sound);
    for (Side& side : sides_) {
      const Point to = side.barPlace;
      scope.tween(side.bar, {.x = to.x, .y = to.y, .duration = 1s, .ease = Ease::Strong});
    }
  });
  scope.after(1600ms, [this, scrolls, buttons] {
    sound(scrolls ? Effect::panel2sound : Effect::iconsound);
    for (Node* button : buttons) transitions().zoomIn(*button, 1s);
  });
}

void DecorationPage::open(Side& side, int frame) {
  sound(Effect::effectsound);
  // Opening the same category again keeps its palette, and with it the handlers, which would
  // otherwise be added twice.
  if (frame != side.panel.currentFrame()) {
    side.panel.gotoAndStop(frame);
    setUpPalette(side);
  }
  side.panel.x = side.panelX;
  transitions().flyIn(side.panel, side.table.edge, 1s);
  if (!side.table.scrolls()) transitions().flyOut(side.bar, side.table.edge, 1s);
  teach(side);
}

// The hand drags the topping that stands at the top of the open strip.
void DecorationPage::teach(const Side& side) {
  lesson_.gotoAndStop(side.table.edge == Compass::Left ? "dragFromLeft" : "dragFromRight");
  const Category& category = side.category();
  std::array<const Node*, kToppingsPerCategory> items{};
  for (int topping = 1; topping <= kToppingsPerCategory; ++topping)
    items[topping - 1] = &side.panel.child(category.item(topping));
  // Toppings count from 1 but the array from 0, so topping 1 is items[0]. The lesson has to be on
  // its new frame before this, as the choice depends on where it starts.
  const Node& item = *items[optionAtLessonStart(lesson_, items)];
  lesson_.clip("sample").gotoAndStop(item.clip("sample").currentFrame());
}

// The panel keeps its frame, so the category last opened is still the side's current one.
void DecorationPage::close(Side& side) {
  sound(Effect::cutsound);
  transitions().flyOut(side.panel, side.table.edge, 1s);
  if (!side.table.scrolls()) transitions().flyIn(side.bar, side.table.edge, 1s);
  lesson_.gotoAndStop("choose");
}

void DecorationPage::clear(const Category& category) {
  sound(Effect::rollsound1);
  // Clearing restores the start frame, which need not be an empty layer: the doughnuts' glaze goes
  // back to frame 6.
  layerOf(category).gotoAndStop(category.startFrame);
  if (table_.clearFlashes) transitions().photoIn(layerOf(category), 1s);
}

void DecorationPage::pick(const Category& category, int topping, const Node& item) {
  sound(Effect::rollsound);
  carried_ = &category;
  lesson_.visible = false;
  // With a first drag frame of 89, topping 3 is carried as 89 + 3 - 1 = 91.
  root.dragMc.carry(category.firstDragFrame + topping - 1);
  root.dragMc.clip().clip("sample").gotoAndStop(item.clip("sample").currentFrame());
  Clip& layer = layerOf(category);
  // Only an empty layer shows a preview, so a topping already placed stays in view until another
  // lands.
  if (category.previews && layer.currentFrame() == kEmptyLayer)
    layer.gotoAndStop(kEmptyLayer + topping);
  pointAt(category.dropsOnLayer ? layer : dish_, layer, topping);
}

// The arrow stays where it first points for as long as the topping is carried.
void DecorationPage::pointAt(const Node& target, const Clip& layer, int topping) {
  std::vector<const Clip*> layers;
  for (const Side& side : sides_)
    for (const Category& category : side.table.categories) layers.push_back(&layerOf(category));
  // The bounds of the held topping count here, so pick() must put it on the pointer, sample
  // included, before it calls this.
  const Point tip = spotFor({.target = target,
                             .layer = layer,
                             .topping = topping,
                             .placed = layers,
                             .held = root.dragMc.clip().drawnBounds(),
                             .highest = kLowestTop});
  // The spot is in stage coordinates, while the arrow's position is relative to its parent.
  dropHint_.moveTo(dropHint_.parent()->fromStage(tip));
  dropHint_.visible = true;
}

void DecorationPage::drop() {
  // Taken and cleared in one go, so a release with nothing in hand does nothing.
  const Category* category = std::exchange(carried_, nullptr);
  if (!category) return;
  lesson_.visible = true;
  dropHint_.visible = false;
  Clip& layer = layerOf(*category);
  if (root.dragMc.isOver(category->dropsOnLayer ? layer : dish_)) {
    sound(Effect::dressupsound);
    // Undoes the sum in pick(): 91 - 89 + 1 = 3, the layer's frame for topping 3. The frame must
    // be read before the item is parked.
    layer.gotoAndStop(root.dragMc.frame() - category->firstDragFrame + 1);
    transitions().photoIn(layer, 1s);
    admire(layer);
    // The strip that it came from may have scrolled since the hand last showed it.
    for (const Side& side : sides_)
      if (&side.category() == category) teach(side);
  } else {
    sound(Effect::wrongsound);
    // Frames beyond kEmptyLayer are previews, and a miss takes them away. A layer with a lower
    // frame keeps what it had.
    if (layer.currentFrame() > kEmptyLayer) layer.gotoAndStop(kEmptyLayer);
  }
  root.dragMc.park();
}

void DecorationPage::admire(const Node& layer) {
  Clip& sparkles = view().clip("sparkles");
  // The layer already shows its new topping, so the sparkles centre on that and not on what was
  // there before.
  sparkles.moveTo(layer.stageBounds().centre());
  for (Clip* clip : {&sparkles, &dish_, &view().clip(table_.guide)}) clip->gotoAndPlay("topped");
}

void DecorationPage::show() {
  sound(Effect::clicksound);
  // Frames are filed by layer name alone, so the names must differ across both sides of a table,
  // as deco1 to deco3 and deco4 to deco6 do.
  for (const DecorationSide& side : table_.sides)
    for (const Category& category : side.categories)
      root.progress.layerFrames[category.layer] = layerOf(category).currentFrame();
  root.gotoAndStop(recipe_.result);
}

}  // namespace tovila
