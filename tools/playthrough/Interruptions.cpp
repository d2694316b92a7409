#include "playthrough/Interruptions.h"

#include "playthrough/Player.h"

namespace tovila {
namespace {

// The buttons that send an overlay away.
constexpr const char* kWaysOut[] = {"leaveui_no", "resume_ui"};

}  // namespace

bool dealWithInterruption(Player& player) {
  // Overlays stand on the stage itself, in front of the game.
  if (player.stage().children().size() == 1) return false;
  for (const char* name : kWaysOut) {
    Node* button = player.shown(name);
    if (!button || !player.spotOn(*button)) continue;
    player.shot(name);
    player.release();
    player.tap(*button);
    return true;
  }
  return false;
}

}  // namespace tovila
