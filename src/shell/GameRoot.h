// What outlives a screen: the services, the sound, the player's progress, the clips that all
// screens share, and the way from one screen to the next.
#pragma once

#include "engine/Stage.h"
#include "engine/art/Library.h"
#include "engine/draw/Renderer.h"
#include "localisation/TranslateClass.h"
#include "platform/AdvertProviders.h"
#include "platform/Platform.h"
#include "quindello/QuinDello.h"
#include "services/adverts/AdMobAsV3.h"
#include "services/adverts/PrivacyPolicy.h"
#include "services/adverts/RateBoxExample.h"
#include "shell/AdNetworkLink.h"
#include "shell/CarriedItem.h"
#include "shell/CrossPromotionEvents.h"
#include "shell/DialogWatch.h"
#include "shell/HoverGrowth.h"
#include "shell/LeaveUi.h"
#include "shell/Progress.h"
#include "shell/RecipeLocks.h"
#include "shell/Screen.h"
#include "shell/SoundBank.h"
#include "shell/SoundToggles.h"

namespace tovila {

class GameRoot {
 public:
  static constexpr const char* kPreloader = "preloader";

  GameRoot(Platform& platform, Stage& stage, Library& library, Renderer& renderer,
           const AdvertProviders& providers, ScreenTable screens);
  ~GameRoot();
  GameRoot(const GameRoot&) = delete;
  GameRoot& operator=(const GameRoot&) = delete;

  // Holds the screen and the shared clips. Overlays stand in front of it, on the stage itself.
  Clip& view() const { return view_; }
  Screen& screen() const { return *screen_; }
  const std::string& currentLabel() const { return label_; }
  // Counts the entries into screens.
  int visit() const { return visit_; }
  // Leaves the screen and enters another. A jump to the label that is shown does nothing.
  void gotoAndStop(const std::string& label);
  // The screens that the one shown may lead to: their clips are read on another thread meanwhile.
  void readAhead(const std::vector<std::string>& labels);

  void playWipe() const { view_.clip("maskanim").gotoAndPlay(2); }
  void playStars() const { view_.clip("starMc").gotoAndPlay(2); }
  // Mutes or restores all sound round what comes from outside; never during the preloader.
  void activateSound(bool activate);
  // The pointer has come over a button, which sounds and grows.
  void itemOverFun(Node& button, double growth = 0.03);
  // A more-games button has been clicked.
  void btnLinkHandler(Event& click);

  // Tells a watcher, if there is one, what the game does: "screen", "stage", "step" or "carry".
  void trace(std::string_view kind, std::string_view value) const;
  std::function<void(std::string_view kind, std::string_view value)> watcher;

  // The members are made in this order, each from those before it.
  Platform& platform;
  Stage& stage;
  Library& library;
  Renderer& renderer;
  TranslateClass LOC{platform, library, stage};

 private:
  Clip& view_;
  AdMobAsV3::Shared sharedByAdverts_;

 public:
  SoundBank sounds{platform.audio};
  CarriedItem dragMc{*this};
  Progress progress;
  RecipeLocks locks{platform.stores};
  // The preloader or an advert, not the player, is why the game may lose the focus.
  bool preloaderActive = true;
  // So is a screen of the second ad network, a store page, or the dialog to save or print.
  bool chartBoostInterstitial = false;
  DialogWatch dialogWatch{*this};
  AdMobAsV3 adMob;
  // Only where adverts are supported.
  std::optional<RateBoxExample> rateBox;
  AdNetworkLink chartBoost;
  QuinDello quinDello{platform, stage, library};
  CrossPromotionEvents crossPromotion{*this};
  LeaveUi leaveui{*this};
  PrivacyPolicy privacyPolicy{stage, library, platform};

 private:
  SoundToggles toggles_{*this};
  HoverGrowth hover_{stage};
  ScreenTable screens_;
  std::shared_ptr<Screen> screen_;
  std::string label_;
  int visit_ = 0;
  bool aheadNamed_ = false;
  Scope scope_{stage};
};

}  // namespace tovila
