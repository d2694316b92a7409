// One run of the game's dictionary on the real data, with a stage that answers `label` cues.
#pragma once

#include "engine/Stage.h"
#include "engine/TextField.h"
#include "engine/art/Library.h"
#include "localisation/TranslateClass.h"
#include "platform/DataFolder.h"
#include "platform/headless/Headless.h"

namespace tovila {

// Members are built in the order they are declared, and `loc` must stay last: its constructor is
// given the platform, the library and the stage, so these have to exist by then.
struct LanguageRun {
  explicit LanguageRun(const std::string& deviceLanguage = "en", const MemoryFiles& files = {})
      : loc(prepare(deviceLanguage, files), library, *stage) {
    scope.listen(*stage, event::kCue, [this](Event& cue) {
      if (cue.words.front() == "label") loc.writeLabel(cue);
    });
  }

  // Runs inside the initialiser of `loc`, so that the device language and the stored files are in
  // place before the dictionary chooses its language. The files are copied, and a run can start
  // from those another run has left.
  Platform& prepare(const std::string& deviceLanguage, const MemoryFiles& files) {
    outside.device.language = deviceLanguage;
    outside.files = files;
    return outside.platform;
  }

  // The flag must be one of the listed icon labels, since the result of the search is used without
  // a check.
  void pick(const std::string& flag) {
    loc.pick(*std::ranges::find(loc.languages(), flag, &LocLanguage::iconLabel));
  }
  std::string flag() const { return loc.language()->iconLabel; }

  static std::shared_ptr<TextField> field(double width = 900, double height = 200) {
    return std::make_shared<TextField>(Rect{0, 0, width, height},
                                       TextStyle{.size = 30, .bold = false});
  }

  Headless outside;
  Library library{findDataFolder()};
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  Scope scope{*stage};
  TranslateClass loc;
};

}  // namespace tovila
