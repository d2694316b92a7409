// Plays a recipe of the real game from start-up and back to the menu, as a player would.
#include <iostream>

#include "app/RecipeTable.h"
#include "engine/Background.h"
#include "platform/Memory.h"
#include "playthrough/Route.h"

namespace {

using namespace tovila;

constexpr const char* kUsage = R"(usage: tovila-playthrough --recipe N [options]
  --trace FILE      one line an event: <ms> <kind> <value>
  --shots DIR       a PNG at every prompt and in the middle of every animation
  --clumsy SEED     make mistakes between the right actions
  --bench           draw every frame and print the times, and where the slowest was
  --size WxH        the size of the shots and of the frames drawn (1280x720)
  --set KEY=VALUE   change a setting
  --screen LABEL    while working on one screen: start there and play only that
or: tovila-playthrough --count, which prints how many recipes there are
)";

// An empty screen means the whole recipe.
struct Request {
  PlayOptions options;
  std::string screen;
};

// Every option but --bench takes the argument after it. A missing one makes at() throw, and a bad
// number makes stoi or stoul throw; these are logic errors, as is the exception for an unknown
// name, and main answers them all with the usage text.
Request parse(const std::vector<std::string>& arguments) {
  Request request;
  PlayOptions& options = request.options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--bench") {
      options.record.bench = true;
      continue;
    }
    const std::string& value = arguments.at(++i);
    // Gives what follows the mark: "1280x720" becomes "x720" and then "720". Without the mark,
    // find() gives npos and substr() throws, so this too ends in the usage text. For the width,
    // stoi stops at the x by itself.
    const auto after = [&](char mark) { return value.substr(value.find(mark)).substr(1); };
    if (name == "--recipe")
      options.recipe = std::stoi(value);
    else if (name == "--trace")
      options.record.trace = value;
    else if (name == "--shots")
      options.record.shots = value;
    else if (name == "--clumsy")
      options.clumsy = std::stoul(value);
    else if (name == "--screen")
      request.screen = value;
    else if (name == "--set")
      options.settings[value.substr(0, value.find('='))] = after('=');
    else if (name == "--size")
      std::tie(options.record.width, options.record.height) =
          std::pair(std::stoi(value), std::stoi(after('x')));
    else
      throw std::invalid_argument(name);
  }
  // The recipe starts as 0, so leaving out --recipe is refused here, even when --screen is given.
  if (options.recipe < 1 || options.recipe > std::ssize(recipeTable()))
    throw std::invalid_argument("--recipe");
  return request;
}

// Straying does not lead back through the menu here: the screen is simply opened again, until it
// has been played to its end.
void playOnly(Player& player, const std::string& screen) {
  for (;;) {
    try {
      player.root().gotoAndStop(screen);
      return playScreen(player);
    } catch (const Strayed&) {
      continue;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Declared ahead of the player and so destroyed after it, on every way out of main.
  const BackgroundWorkAwaited backgroundWork;
  limitHeapGrowth();
  // Comes before parse(), which would look for a value after --count and insist on a recipe.
  if (argc == 2 && argv[1] == std::string_view("--count")) {
    std::cout << recipeTable().size() << '\n';
    return 0;
  }
  Request request;
  // The exit status tells the cases apart: 2 for bad arguments, 1 for a run that failed, 0 for
  // success. Parsing has its own try block so that a logic error during play is not taken for a
  // bad argument.
  try {
    request = parse({argv + 1, argv + argc});
  } catch (const std::logic_error&) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    Player player(request.options);
    if (request.screen.empty())
      playRecipe(player);
    else
      playOnly(player, request.screen);
    std::cout << "Recipe " << request.options.recipe << " played in "
              << player.stage().clock().now() / 1s << " s of game time.\n";
    if (request.options.record.bench) std::cout << player.recorder().benchLine() << '\n';
    return 0;
  } catch (const std::exception& fault) {
    // Stuck arrives here as a runtime error. Strayed is no std::exception and would pass by, but
    // playRecipe and playOnly both catch it.
    std::cerr << "Recipe " << request.options.recipe << " is stuck: " << fault.what() << '\n';
    return 1;
  }
}
