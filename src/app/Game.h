// One run of the whole game on a given platform. Whoever owns it feeds the stage and draws it.
#pragma once

#include "platform/standins/HouseAdNetwork.h"
#include "platform/standins/HouseAdverts.h"
#include "platform/standins/HouseRater.h"
#include "shell/GameRoot.h"

namespace tovila {

ScreenTable allScreens();

class Game {
 public:
  // With a `target`, pictures are got ready for it from the first screen on.
  Game(Platform& platform, const std::filesystem::path& dataFolder, const Bitmap& target = {});

  Stage& stage() const { return *stage_; }
  Renderer& renderer() { return renderer_; }
  GameRoot& root() const { return *root_; }

 private:
  Library library_;
  Renderer renderer_;
  std::shared_ptr<Stage> stage_ = std::make_shared<Stage>();
  HouseAdverts adverts_;
  HouseAdNetwork adNetwork_{*stage_, library_};
  HouseRater rater_;
  std::unique_ptr<GameRoot> root_;
  Scope scope_{*stage_};
};

}  // namespace tovila
