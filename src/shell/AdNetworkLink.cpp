/*
 * Starts the network with the settings of the running system and turns its events into changes of
 * the sound and of `root_.chartBoostInterstitial`. The events arrive in `hear` through a callback;
 * until `Initialised` has come, `showInterstitial` does nothing. `mute` and `restoreSound` share
 * `chartboostSoundOff_`, so that only a silence made here is lifted here.
 */
#include "shell/AdNetworkLink.h"

#include "shell/GameRoot.h"

namespace tovila {
namespace {

constexpr std::string_view kOnActivate = "ChartboostOnActivate";

// In the order of `AdNetwork::Event`.
constexpr const char* kEventNames[] = {
    "initialised",          "interstitial dismissed", "interstitial closed",
    "interstitial clicked", "interstitial failed",    "more apps dismissed",
    "more apps closed",     "more apps clicked",      "more apps failed"};

}  // namespace

AdNetworkLink::AdNetworkLink(GameRoot& root, AdNetwork& network)
    : root_(root), network_(network), scope_(root.stage) {
  const Device::System system = root.platform.device.system;
  if (system == Device::System::Desktop) return;
  // The prefix picks the keys: iOS reads `iosAdNetworkAppId` and `iosAdNetworkSignature`, and a
  // system that is neither iOS nor desktop reads the `android` pair.
  const std::string prefix = system == Device::System::Ios ? "ios" : "android";
  const Settings& settings = root.platform.settings;
  network_.start(settings.text(prefix + "AdNetworkAppId"),
                 settings.text(prefix + "AdNetworkSignature"),
                 [this, life = scope_.life()](AdNetwork::Event event) {
                   if (!life.expired()) hear(event);
                 });
}

void AdNetworkLink::showInterstitial() {
  if (!root_.adMob.isSupported() || !initialised_) return;
  root_.chartBoostInterstitial = true;
  root_.adMob.setVisibility(false);
  network_.showInterstitial();
}

void AdNetworkLink::hear(AdNetwork::Event event) {
  // The event's number is the index, so an event added to the enumeration needs its name at the
  // same place in `kEventNames`.
  root_.platform.log.write(std::string("[AdNetwork] ") + kEventNames[static_cast<int>(event)]);
  using enum AdNetwork::Event;
  switch (event) {
    case Initialised:
      initialised_ = true;
      network_.cacheInterstitial();
      network_.setAutoCache(true);
      break;
    case InterstitialDismissed:
    case InterstitialFailed:
    case MoreAppsFailed: root_.chartBoostInterstitial = false; break;
    case InterstitialClosed:
      root_.chartBoostInterstitial = false;
      restoreSound();
      break;
    case InterstitialClicked:
      mute();
      // An activation means that the player is back. If `InterstitialClosed` comes first, it
      // restores the sound, and the later activation finds the flag cleared and changes nothing.
      scope_.listen(root_.stage, event::kActivate, kOnActivate, [this](auto&) {
        scope_.unlisten(root_.stage, event::kActivate, kOnActivate);
        restoreSound();
      });
      break;
    case MoreAppsClicked: mute(); break;
    case MoreAppsClosed:
    case MoreAppsDismissed:
      restoreSound();
      root_.chartBoostInterstitial = false;
      network_.cacheMoreApps();
      break;
  }
}

void AdNetworkLink::mute() {
  root_.activateSound(false);
  chartboostSoundOff_ = true;
}

void AdNetworkLink::restoreSound() {
  // Reads and clears the flag in one step, so a second call after the same `mute` does nothing.
  if (std::exchange(chartboostSoundOff_, false)) root_.activateSound(true);
}

}  // namespace tovila
