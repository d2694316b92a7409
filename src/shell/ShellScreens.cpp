#include "shell/ShellScreens.h"

#include "shell/GameRoot.h"
#include "shell/IntroPanelScreen.h"
#include "shell/MenuScreen.h"
#include "shell/PassingPages.h"
#include "shell/PreloaderScreen.h"
#include "shell/TitleScreen.h"

namespace tovila {

ScreenTable shellScreens() {
  return {
      {GameRoot::kPreloader, screenOf<PreloaderScreen>()},
      {"startpage", screenOf<TitleScreen>()},
      {"menupage", screenOf<MenuScreen>()},
      {"menupage1", screenOf<IntroPanelScreen>()},

      // Between cooking and decorating, for recipes 1 to 6.
      {"dummyPage", screenOf<AdvertBreakPage>("page4")},
      {"dummyPage1", screenOf<AdvertBreakPage>("page2")},
      {"dummyPage2", screenOf<AdvertBreakPage>("page7")},
      {"dummyPage3", screenOf<AdvertBreakPage>("page8")},
      {"dummyPage6", screenOf<AdvertBreakPage>("page15")},
      {"dummyPage7", screenOf<AdvertBreakPage>("page13")},
      // Half way through the restaurants.
      {"dummyPage8", screenOf<AdvertBreakPage>("page21")},
      {"dummyPage9", screenOf<AdvertBreakPage>("page22")},
      // No recipe passes through these.
      {"dummyPage4", screenOf<AdvertBreakPage>("page15", "spare")},
      {"dummyPage5", screenOf<AdvertBreakPage>("page8", "spareToBrownie")},

      {"replaypage1", screenOf<ReplayPage>("page1")},
      {"replaypage2", screenOf<ReplayPage>("page3")},
      {"replaypage3", screenOf<ReplayPage>("page11")},
      {"replaypage4", screenOf<ReplayPage>("page12")},
  };
}

}  // namespace tovila
