#include "playthrough/Interruptions.h"

#include <algorithm>

#include "playthrough/Player.h"

namespace tovila {
namespace {

// The buttons that send an overlay away.
constexpr const char* kWaysOut[] = {"interstitial/close", "ratingDialog/later", "leaveui_no",
                                    "resume_ui", "privacyPolicy/btnClose"};

// These go away by themselves, as long as the game has the focus.
constexpr const char* kPassing[] = {"rewardedVideo", "loadingAd", "transitionRec"};
constexpr Millis kLongestPassing = 10s;

bool sitOut(Player& player, const char* name) {
  const auto inFront = [&] {
    const Node* overlay = player.stage().find(name);
    return overlay && player.stage().active() && player.spotOn(*overlay);
  };
  if (!inFront()) return false;
  for (Millis waited = 0ms; inFront(); waited += 100ms) {
    if (waited == 2s) player.shot(name);
    if (waited > kLongestPassing) player.fail(std::string(name) + " does not go away");
    player.wait(100ms);
  }
  return true;
}

}  // namespace

bool dealWithInterruption(Player& player) {
  // Overlays stand on the stage itself, in front of the game.
  if (player.stage().children().size() == 1) return false;
  for (const char* name : kWaysOut) {
    Node* button = player.shown(name);
    if (!button || !player.spotOn(*button)) continue;
    const std::string_view path = name;
    player.shot(path.substr(0, path.find('/')));
    player.release();
    player.tap(*button);
    return true;
  }
  return std::ranges::any_of(kPassing, [&](const char* name) { return sitOut(player, name); });
}

}  // namespace tovila
