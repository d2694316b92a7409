// The real game in virtual time, for tests that deal with adverts and overlays themselves.
#pragma once

#include <gtest/gtest.h>

#include "playthrough/Route.h"

namespace tovila {

class ShellRun : public Player {
 public:
  explicit ShellRun(const std::string& adverts = "off")
      : Player({.settings = {{"adverts", adverts}}}) {}

  const std::string& label() const { return root().currentLabel(); }
  bool audible() { return outside().audio.masterVolume == 1 && outside().audio.music(); }
  int iconFrame(int recipe) const {
    return screen().clip("iconMc" + std::to_string(recipe)).currentFrame();
  }

  void toTitle() { waitFor("playbut"); }
  void toMenu() {
    tap("playbut");
    waitFor("iconMc1");
  }
  // Unlike `tap`, this gets nothing out of the way first.
  void touch(std::string_view path) {
    Node* node = shown(path);
    if (!node) fail(std::string(path) + " is not shown");
    tap(*node);
  }
  void visitBackground() {
    stage().setActive(false);
    wait(1s);
    stage().setActive(true);
  }
};

}  // namespace tovila
