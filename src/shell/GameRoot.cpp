/*
 * Swaps one screen for another by label and owns what they share. gotoAndStop() retires the old
 * screen, makes the new one from the table, hangs its view in the shared clip and then calls its
 * enter(). label_ decides whether a jump is a repeat and whether sound may be switched, and
 * aheadNamed_ carries word from readAhead() back to the jump that is under way.
 */
#include "shell/GameRoot.h"

#include "engine/ContentError.h"
#include "shell/Cues.h"

namespace tovila {

GameRoot::GameRoot(Platform& platform, Stage& stage, Library& library, Renderer& renderer,
                   const AdvertProviders& providers, ScreenTable screens)
    : platform(platform),
      stage(stage),
      library(library),
      renderer(renderer),
      view_(stage.addChild(library.make("shell/root:root"))),
      adMob(stage, library, platform, providers.extension, sharedByAdverts_,
            AdvertOptions::from(platform.settings)),
      chartBoost(*this, providers.network),
      screens_(std::move(screens)) {
  scope_.listen(stage, event::kCue, [this](Event& cue) { answerCue(*this, cue); });
  quinDello.init(platform.settings.text("gameKey"));
  crossPromotion.listenTo(quinDello.DISPACHER());
  if (adMob.isSupported()) {
    rateBox.emplace(stage, platform, providers.rater, RateBoxOptions{.dictionary = &LOC});
    if (isIos(platform.device)) rateBox->enableInlineStoreView();
  }
  // label_ is still empty here, so this first jump is not taken for a repeat.
  gotoAndStop(kPreloader);
}

GameRoot::~GameRoot() {
  // Screens that were left go now, while all that they refer to is still there.
  const Stage::Turn turn(stage);
  stage.retire(std::move(screen_));
}

void GameRoot::gotoAndStop(const std::string& label) {
  if (label == label_) return;
  const auto row = screens_.find(label);
  // Thrown before anything is changed, so an unknown label leaves the present screen as it was.
  if (row == screens_.end()) throw ContentError("the screen table", "has no \"" + label + '"');

  const Stage::Turn turn(stage);
  if (screen_) {
    screen_->leave();
    // The jump may come from a handler of this very screen, so the stage takes it over before
    // screen_ is given the next one.
    stage.retire(screen_);
  }
  dragMc.unload();
  // Set before enter(), because a screen may jump on from there and must then be compared with its
  // own label.
  label_ = label;
  ++visit_;
  trace("screen", label_);
  view_.child("snd_mc").visible = view_.child("snd_mc1").visible = label_ != kPreloader;
  screen_ = row->second.make(*this);
  view_.child("screen").addChild(screen_->view().shared_from_this());
  // Cleared right before enter(), so that it tells of this entry alone. If enter() itself jumps
  // on, the inner call clears it again, and the check below sees what the last screen entered has
  // named.
  aheadNamed_ = false;
  screen_->enter();
  // What the screen before read ahead is let go, unless this one names it again.
  if (!aheadNamed_) library.readAhead({});
}

void GameRoot::readAhead(const std::vector<std::string>& labels) {
  std::vector<std::string> clips;
  // A label that the table lacks is passed over here, whereas gotoAndStop() throws on it.
  for (const std::string& label : labels)
    if (const auto row = screens_.find(label); row != screens_.end())
      clips.push_back(row->second.clip);
  library.readAhead(clips);
  aheadNamed_ = true;
}

void GameRoot::activateSound(bool activate) {
  if (label_ == kPreloader) return;
  if (activate)
    sounds.restore();
  else
    sounds.mute();
}

void GameRoot::itemOverFun(Node& button, double growth) {
  sounds.play(Effect::rollsound);
  hover_.grow(button, growth);
}

void GameRoot::btnLinkHandler(Event& click) {
  click.stopImmediatePropagation();
  adMob.setVisibility(false);
  quinDello.showMoreGamesApp(view_);
}

void GameRoot::trace(std::string_view kind, std::string_view value) const {
  if (watcher) watcher(kind, value);
}

}  // namespace tovila
