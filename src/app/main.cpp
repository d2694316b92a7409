/*
 * Runs the game in a desktop window: it shows a first picture, gathers the platform's services,
 * then hands over to the frame loop until that ends. The order of the locals in main matters,
 * since later ones refer to earlier ones and are destroyed before them.
 */
#include <glib.h>

#include <iostream>

#include "app/Game.h"
#include "engine/Background.h"
#include "platform/DataFolder.h"
#include "platform/Memory.h"
#include "platform/desktop/ConsoleLog.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DialogProgram.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/FrameLoop.h"
#include "platform/desktop/GioNetwork.h"
#include "platform/desktop/SdlAudio.h"
#include "shell/PreloaderScreen.h"

namespace {

using namespace tovila;

// Starting the game means loading fonts for every script, so the player is not kept waiting for it.
void showFirstPicture(Window& window, const std::filesystem::path& dataFolder) {
  // This renderer and the library below serve for one picture only and are gone before the game
  // makes its own.
  Renderer renderer;
  renderer.setTarget(window.pixels());
  window.present(renderer.draw(*Library(dataFolder).make(PreloaderScreen::kClip)));
}

}  // namespace

// The try covers the whole body, so a failure at any step of the start ends in the handler, after
// the locals are destroyed.
int main() try {
  // Declared first and so destroyed last: the wait for background work comes after the game and
  // its renderer are gone.
  const BackgroundWorkAwaited backgroundWork;
  limitHeapGrowth();
  const auto dataFolder = findDataFolder();
  const Settings settings(dataFolder);
  Window window("Tovila's Dessert Kitchen");
  showFirstPicture(window, dataFolder);
  Device device(settings);
  // The language and the screen are filled in before the device goes into the platform.
  device.language = languageOfLocale(g_get_language_names()[0]);
  window.describeScreen(device);
  ConsoleLog log;
  SdlAudio audio(dataFolder, log);
  DiskFiles files(log);
  CurlHttp http(settings.text("caFile"));
  GioNetwork network(log);
  DialogProgram dialogs(log, window.x11Id());
  // The device id is drawn from these numbers, and one word of seed would make ids repeat.
  std::random_device entropy;
  std::seed_seq seed{entropy(), entropy(), entropy(), entropy()};
  Platform platform{.settings = settings,
                    .device = device,
                    .log = log,
                    .audio = audio,
                    .files = files,
                    .http = http,
                    .network = network,
                    .date = std::chrono::system_clock::now,
                    .exit = FrameLoop::requestExit,
                    .random = std::mt19937(seed),
                    .pictureDialogs = &dialogs};

  Game game(platform, dataFolder, window.pixels());
  FrameLoop(window, game.stage(), game.renderer()).run();
  return 0;
} catch (const std::exception& fault) {
  std::cerr << "tovila: " << fault.what() << '\n';
  return 1;
}
