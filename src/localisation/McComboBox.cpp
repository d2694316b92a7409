/*
 * Builds a button for each language and shows them in a pop-up above the box. Pointer events only
 * set a flag, which update() turns into fading and visibility at each tick. A click hands the
 * language to loc_, and redrawChosenLang then shows the choice in the box. The fonts for the names
 * are looked for when the box joins the stage and let go of when it leaves.
 */
#include "localisation/McComboBox.h"

#include <algorithm>

#include "engine/Fonts.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "engine/art/Library.h"
#include "localisation/Localization.h"

namespace tovila {
namespace {

constexpr double kRowWidth = 150;
constexpr double kRowHeight = 30;
// Rows are stacked upwards from here: the first at -26, the second at -56.
constexpr double kFirstRowY = -26;
constexpr int kButtonTextSize = 12;
constexpr int kChosenTextSize = 20;
constexpr double kFadeStep = 0.5;
constexpr double kStageMargin = 8;

// For an unknown label the clip keeps its frame, and the caller decides what to show instead.
bool showFlag(Clip& flag, const std::string& label) {
  const bool known = std::ranges::any_of(flag.definition().labels,
                                         [&](const auto& entry) { return entry.first == label; });
  if (known) flag.gotoAndStop(label);
  return known;
}

// A language's name is written in that language's font, whichever language is current.
TextField& nameField(Clip& holder, const LocLanguage& language) {
  TextField& field = holder.text("txt");
  TextStyle style = field.style();
  style.language = language.fontLanguage();
  field.setStyle(std::move(style));
  return field;
}

}  // namespace

// box_ and popUp_ are references into picker_, so picker_ has to be declared, and thus
// initialised, before them.
McComboBox::McComboBox(Localization& loc, Library& library, Stage& stage, Log& log, int columns,
                       Alignment alignment)
    : loc_(loc),
      picker_(library.make("ui/language-picker:picker")),
      box_(picker_->clip("box")),
      popUp_(box_.addChild(std::make_shared<Node>())),
      fonts_(std::make_shared<Fonts>()),
      scope_(stage) {
  picker_->name = "locBox";
  popUp_.name = "popUp";
  box_.buttonMode = true;
  close();

  int count = 0;
  for (const LocLanguage& language : loc.languages()) {
    const auto button = makeButton(language, library, log);
    const double width = std::trunc(button->localBounds().width);
    // Centres the grid on the row width: three columns of 40 leave 30 of the 150, so the grid
    // starts at 15.
    const double left = alignment == Alignment::Center ? (kRowWidth - columns * width) / 2 : 0;
    const int row = count / columns;
    button->moveTo({left + count % columns * width, kFirstRowY - row * kRowHeight});
    // The increment comes last because the position above needs the button's index from 0. The
    // buttons are inserted at -1, -2 and so on.
    popUp_.insertChild(button, -++count);
  }
  // The rows are rounded up: 26 languages in 3 columns give (26 + 2) / 3 = 9.
  const auto tray = library.make("ui/language-picker:tray",
                                 {{"columns", std::to_string(columns)},
                                  {"rows", std::to_string((count + columns - 1) / columns)}});
  // Needs at least one button, and reads its position before the tray itself becomes a child.
  tray->moveTo(popUp_.children().back()->position());
  popUp_.insertChild(tray, -++count);

  scope_.listen(box_, event::kOver, [this](Event&) { pointerOver_ = true; });
  scope_.listen(box_, event::kOut, [this](Event&) { pointerOver_ = false; });
  scope_.listen(box_, event::kAddedToStage, [this](Event&) {
    // The fit depends on the field's scale on the stage, which can change when the box gets a new
    // host.
    loc_.redrawAreas();
    findFontsAhead();
  });
  scope_.listen(box_, event::kRemovedFromStage, [this](Event&) {
    close();
    letGoOfFonts();
  });
  scope_.listen(stage, event::kTick, [this](Event&) { update(); });
}

McComboBox::~McComboBox() = default;

std::shared_ptr<Clip> McComboBox::makeButton(const LocLanguage& language, Library& library,
                                             Log& log) {
  auto button = library.make("ui/language-picker:LocBtnMc");
  button->name = language.iconLabel;
  TextField& name = nameField(*button, language);
  name.useFonts(fonts_);
  // Plain pointers: the fields live in the buttons under picker_, and the languages in loc_, which
  // must outlive the picker.
  names_.emplace_back(&name, &language);
  writeName(name, language);
  if (Clip& flag = button->clip("flag"); !showFlag(flag, language.iconLabel)) {
    // A missing flag is not fatal: the button shows the frame "gg" and still works.
    flag.gotoAndStop("gg");
    log.write("!!!ERROR!!! the localisation library has no flag picture for " + language.iconLabel);
  }

  Node& area = button->child("msk");
  scope_.listen(area, event::kOver, [&clip = *button](Event&) { clip.gotoAndStop(2); });
  scope_.listen(area, event::kOut, [&clip = *button](Event&) { clip.gotoAndStop(1); });
  scope_.listen(area, event::kClick, [this, &language](Event&) {
    // The reference points into loc_.languages(), as pick() requires. Closing afterwards hides the
    // pop-up at once, without the fade.
    loc_.pick(language);
    close();
  });
  return button;
}

void McComboBox::placeIn(Node& host) { host.addChild(picker_); }

// Fitted again only when the language changes, as nothing else changes the fit, and so with no
// need of the fonts while they are let go of.
void McComboBox::writeName(TextField& field, const LocLanguage& language) {
  // Not registered, so redrawAreas() passes these fields by; redrawChosenLang() goes through
  // names_ instead.
  loc_.writeInArea(field, language.longName, 1, kButtonTextSize, true, false);
}

void McComboBox::redrawChosenLang(const LocLanguage& language) {
  // All names are fitted again, as the size correction depends on the current language.
  for (const auto& [field, named] : names_) writeName(*field, *named);
  showFlag(box_.clip("flag"), language.iconLabel);
  loc_.writeInArea(nameField(box_, language), inCase(language.longName, TextCase::Up), 1,
                   kChosenTextSize);
}

void McComboBox::update() {
  if (!box_.shown()) return;
  if (pointerOver_) {
    // Done only on opening, so the pop-up does not move while it is shown. Its alpha then goes
    // from 0 to 0.5 and 1 in two ticks; after fading back to 0, it is hidden one tick later.
    if (!popUp_.visible) keepPopUpOnStage();
    popUp_.visible = true;
    popUp_.alpha = std::min(1.0, popUp_.alpha + kFadeStep);
  } else if (popUp_.alpha > 0) {
    popUp_.alpha -= kFadeStep;
  } else {
    popUp_.visible = false;
  }
  box_.gotoAndStop(popUp_.visible ? 2 : 1);
}

void McComboBox::keepPopUpOnStage() {
  // Undoes the former shift, so that the bounds are measured from the unshifted place.
  popUp_.x = 0;
  const Rect bounds = popUp_.stageBounds().grown(kStageMargin);
  // A left edge at 3 becomes -5 with the margin, which shifts the pop-up 5 to the right; too far
  // on the right gives a negative shift.
  const double shift = std::max(0.0, -bounds.x) - std::max(0.0, bounds.right() - kStageWidth);
  // The shift is in stage units and x in the box's own: 5 on the stage is 10 in a box at half
  // scale.
  popUp_.x = shift / box_.toStage().scaleX();
}

// The names are written in the fonts of every script, which only the tray needs.
void McComboBox::letGoOfFonts() {
  for (const auto& [field, language] : names_) field->dropLayout();
  fonts_->letGo();
}

void McComboBox::findFontsAhead() {
  // Holds its own copies of the styles and texts, so the list does not depend on the fields once
  // it is handed over.
  std::vector<std::pair<TextStyle, std::string>> texts;
  texts.reserve(names_.size());
  for (const auto& [field, language] : names_) texts.emplace_back(field->style(), field->value());
  fonts_->findAhead(std::move(texts));
}

void McComboBox::close() {
  popUp_.alpha = 0;
  popUp_.visible = false;
  // Cleared as well, or the next tick would open the pop-up again while the pointer still lies
  // over the box.
  pointerOver_ = false;
}

}  // namespace tovila
