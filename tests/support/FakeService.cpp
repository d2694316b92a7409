/*
 * Plays the part of the advert service: it answers requests for game lists, banners, pictures and
 * store pages with made-up content. `serveOn` hands each request to `answer`, which picks the
 * reply by the start of the target. The lists name picture addresses that lead back to the same
 * host, where `upload` draws the picture on demand. Lists follow `offer` as it stands at the time
 * of the request.
 */
#include "support/FakeService.h"

#include <cairo.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/Shapes.h"
#include "engine/art/Library.h"
#include "engine/draw/Encoding.h"
#include "engine/draw/Renderer.h"
#include "platform/DataFolder.h"
#include "support/HttpsServer.h"

namespace tovila {
namespace {

using Json = nlohmann::json;

struct MadeUpGame {
  const char* title;
  const char* picture;
  Colour sky;
};

// The place in this table is the game's number n, which ties everything together: campaign 100 +
// n, game 200 + n, the picture n.png and the store page /store/n.
constexpr MadeUpGame kCatalogue[FakeService::kGames] = {
    {"Teddy's Tea Party", "toppings/teddy-bear", {0xFFA9C4}},
    {"Bubble Bath Duck", "pantry/rubber-duck", {0x7CCBF2}},
    {"Rainbow Painter", "toppings/rainbow", {0xB79AEC}},
    {"Busy Bee Garden", "toppings/bee#bee", {0x8FE0A8}},
    {"Pizza Parade", "pantry/pizza", {0x7FD8D0}},
    {"Little Fish, Big Sea", "pantry/fish", {0xFFD966}},
    {"Castle Dress-Up", "toppings/crown", {0xF58AC0}},
    {"Snowman Sledge", "toppings/snowman-pick", {0x86B6F5}},
    {"Pumpkin Patch", "pantry/pumpkin", {0xB79AEC}},
    {"Odd Sock Hunt", "pantry/sock", {0xFFC48A}},
    {"Butterfly Meadow", "toppings/butterfly", {0xB5E57E}},
    {"Wake Up, Sun!", "toppings/smiling-sun", {0x7CCBF2}},
    {"Fairy Wand School", "toppings/star-wand", {0xF58AC0}},
    {"Mushroom Village", "pantry/mushroom", {0x8FE0A8}},
    {"Balloon Pop", "toppings/balloon", {0xFFD966}},
    {"Brush Those Teeth", "pantry/toothbrush", {0x7FD8D0}},
    {"Pineapple Island", "pantry/pineapple", {0xFFA9C4}},
    {"Honey Bear Hop", "pantry/honey-bear", {0x86B6F5}},
    {"Birthday Bash", "toppings/party-hat", {0xFFC48A}},
    {"Carrot Farm", "pantry/carrot", {0xB5E57E}},
};

const std::string kUploads = "/images/uploads/";

// Scales the picture to fit the box, or with `cover` to fill it.
void lay(Node& on, const Rect& box, const std::shared_ptr<Sprite>& sprite, bool cover = false) {
  // The smaller of the two factors fits, the larger fills. A 100 by 50 picture in a 200 by 200 box
  // gets 2 and becomes 200 by 100, or with `cover` 4 and becomes 400 by 200. Scaling works from
  // the sprite's origin, so its own centre is scaled too before it is laid on the centre of the
  // box.
  const Rect own = sprite->shapeBounds();
  const double across = box.width / own.width, down = box.height / own.height;
  sprite->detail = cover ? std::max(across, down) : std::min(across, down);
  sprite->setScale(sprite->detail);
  sprite->moveTo(box.centre() - own.centre() * sprite->detail);
  on.addChild(sprite);
}

std::string png(const Node& scene, const Rect& area, double cornerRadius = 0) {
  const Bitmap picture =
      Renderer().capture(scene, area, static_cast<int>(area.width), static_cast<int>(area.height));
  const Canvas canvas = picture.canvas();
  // This keeps the picture only where the box is painted, so rounded corners turn transparent and
  // the colour of the box does not show. The box is painted at the coordinates of `area` on a
  // bitmap that starts at 0,0, so `area` has to start there too.
  cairo_set_operator(canvas.get(), CAIRO_OPERATOR_DEST_IN);
  Box(area, kCream, cornerRadius).paint(canvas.get(), 1);
  return encodePng(picture);
}

std::string drawIcon(Library& library, const MadeUpGame& game) {
  const Rect area{0, 0, 256, 256};
  const auto scene = std::make_shared<Node>();
  lay(*scene, area, std::make_shared<Sprite>(library.picture("shell/sunburst"), game.sky), true);
  // Added second, so it lies on top of the rays. The margin leaves it 208 of the 256 units each
  // way.
  lay(*scene, area.grown(-24), std::make_shared<Sprite>(library.picture(game.picture)));
  return png(*scene, area);
}

std::string drawBackground(Library& library, const Rect& area) {
  const auto scene = std::make_shared<Node>();
  scene->addChild(std::make_shared<Box>(area, kCocoa));
  Node& inside = scene->addChild(std::make_shared<Node>());
  // The mask is 4 units smaller on each side, which leaves a rim of the cocoa box showing. It also
  // cuts off the rays, which spill over the area because they are laid to cover it.
  inside.addChild(std::make_shared<Box>(area.grown(-4), kCream, 32)).isMask = true;
  lay(inside, area, std::make_shared<Sprite>(library.picture("shell/sunburst"), Colour{0xFFE08A}),
      true);
  // The thumbs leave the first stretch free.
  for (const int i : {-1, 0, 1}) {
    // The places are 48, 128 and 208, so the last thumb ends at 256. They run down the left edge
    // of the wide picture and along the top of the tall one.
    const double place = 128 + i * 80;
    const Rect box = area.width > area.height ? Rect{14, place, 48, 48} : Rect{place, 14, 48, 48};
    lay(*scene, box, std::make_shared<Sprite>(library.picture(i == 0 ? "ui/gamepad" : "ui/heart")));
  }
  return png(*scene, area, 36);
}

// Each is drawn once, when it is first asked for.
std::optional<std::string> upload(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, std::string> drawn;
  // The lock is held while drawing as well, so two requests for the same picture cannot both draw
  // it or change the map at once.
  const std::scoped_lock lock(mutex);
  if (drawn.contains(name)) return drawn[name];
  Library library(findDataFolder());
  if (name == "wide.png") return drawn[name] = drawBackground(library, {0, 0, 780, 300});
  if (name == "tall.png") return drawn[name] = drawBackground(library, {0, 0, 300, 780});
  for (int n = 0; n < FakeService::kGames; ++n)
    if (name == std::to_string(n) + ".png") return drawn[name] = drawIcon(library, kCatalogue[n]);
  // Unknown names are not remembered, and the caller turns them into a 404.
  return std::nullopt;
}

std::string storePage(const std::string& host, int n) {
  return "https://" + host + "/store/" + std::to_string(n);
}

}  // namespace

std::string FakeService::moreGames() const {
  Json games = Json::array();
  for (int n = 0; n < offer.games; ++n) {
    // Titles start again from the top of the table when more games are offered than it holds,
    // while the ids go on counting. Every fourth game is featured, beginning with the first: 0, 4,
    // 8.
    games.push_back({{"campaign_id", 100 + n},
                     {"id_game", 200 + n},
                     {"title", kCatalogue[n % kGames].title},
                     {"icon_url", "https://" + host_ + kUploads + std::to_string(n) + ".png"},
                     {"icon_last_update", "20240101"},
                     {"market_url", storePage(host_, n)},
                     {"priority", n},
                     {"featured", n % 4 == 0 ? 1 : 0}});
  }
  return Json{{"total", games.size()}, {"games", games}}.dump();
}

std::string FakeService::bannerSet() {
  Json games = Json::array();
  for (int i = 0; i < offer.bannerGames; ++i) {
    // The counter lives on between calls, so each set goes on where the last one stopped: with
    // three games a set, 0 to 2 and then 3 to 5. After the last game it starts over.
    const int n = nextBannerGame_++ % kGames;
    // This list has a form of its own: ids are text, several keys differ from those in
    // `moreGames`, and the icon is a bare file name instead of a full address.
    games.push_back({{"campaign_id", std::to_string(100 + n)},
                     {"game_id", std::to_string(200 + n)},
                     {"name", kCatalogue[n].title},
                     {"icon", std::to_string(n) + ".png"},
                     {"market_url", storePage(host_, n)}});
  }
  return Json{{"total", games.size()}, {"games", games}}.dump();
}

std::optional<std::string> FakeService::answer(const std::string& target) {
  const auto asks = [&](const std::string& route) {
    return target.starts_with("/index.php?r=" + route);
  };
  // The closing & matters in these routes. Without it, campaign/view would also match
  // campaign/viewMoreapps, and the order of the checks would count.
  if (asks("getAuth/index&")) {
    return Json{{"success", true},
                {"master_id", kMasterId},
                {"banners", Json::parse(bannerSet())},
                {"moreapps", Json::parse(moreGames())},
                {"banner_version", offer.bannerVersion},
                {"banner_align", offer.bannerAlign},
                {"image_h", "wide.png"},
                {"image_v", "tall.png"}}
        .dump();
  }
  if (asks("campaign/viewMoreapps&")) return moreGames();
  if (asks("campaign/view&")) return bannerSet();
  if (asks("sendData/")) return "ok";
  if (target.starts_with("/store/")) return "This game is made up.";
  return target.starts_with(kUploads) ? upload(target.substr(kUploads.size())) : std::nullopt;
}

void FakeService::serveOn(HttpsServer& server) {
  // The handler keeps a pointer to this service, which must therefore outlive the server's use of
  // it.
  server.on("/", [this](const HttpsServer::Request& request) {
    const auto body = answer(request.target);
    return HttpsServer::Answer{body.value_or(""), body ? 200 : 404};
  });
}

}  // namespace tovila
