#include "shell/ShellScreens.h"

#include "shell/GameRoot.h"

namespace tovila {
namespace {

class Backdrop : public Screen {
 public:
  explicit Backdrop(GameRoot& root) : Screen(root, "shell/root:backdrop") {}
  void enter() override {}
};

}  // namespace

ScreenTable shellScreens() {
  return {
      {GameRoot::kPreloader, screenOf<Backdrop>()},
      {"menupage", screenOf<Backdrop>()},
  };
}

}  // namespace tovila
