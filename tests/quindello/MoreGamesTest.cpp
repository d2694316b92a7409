/*
 * Tests the list of games, its cache in the shared files and its scrolling. A run first shows what
 * the cache holds, then merges the service's answer into it, downloads the icons that are needed
 * and writes the result back. Many tests use two runs on the same files: the first fills the
 * cache, then the test damages it, changes the answers or cuts the service off, and the second
 * shows what is left. Icons are decoded on another thread, so tests wait for them by ticking.
 */
#include <set>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Encoding.h"
#include "quindello/ClientRun.h"
#include "quindello/moregames/MoreGamesApp.h"
#include "quindello/utils/TextFiles.h"

namespace tovila {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kCache = "quindellomoreApps/";

struct MoreGames : ClientRun {
  void open(int games) {
    service.offer.games = games;
    startAndAuthorise();
    client->showMoreGamesApp(*stage);
    tick();
  }
  // The rows that have a game, from top to bottom.
  std::vector<Node*> rows() const {
    // The order of the children says nothing about their place on the screen, so the rows are
    // sorted by height.
    std::vector<Node*> found;
    for (const auto& row : find("strip").children())
      if (row->visible) found.push_back(row.get());
    std::ranges::sort(found, {}, &Node::y);
    return found;
  }
  Texts titles() const {
    Texts found;
    for (const Node* row : rows()) found.push_back(row->text("txtTitle").value());
    return found;
  }
  bool iconsArrive() const {
    // A row has its icon once its loading circle is hidden. With no rows this is true at once, so
    // tests that need games check the titles too.
    return tickUntil([this] {
      return std::ranges::none_of(rows(),
                                  [](Node* row) { return row->child("loadingCircle").visible; });
    });
  }
  long downloads(const std::string& name) const {
    // Counts over every run of the test, not just the present one.
    return std::ranges::count(outside.http.sent, "https://promo.test/images/uploads/" + name,
                              &HttpRequest::url);
  }
  void answerWith(const std::string& games) {
    instead["getAuth"] = HttpResponse{
        200,
        R"({"success":true,"banners":{"total":0},"moreapps":{"total":9,"games":[)" + games + "]}}"};
  }
  // The rows must fill the window at every moment.
  void swipe(double from, double to) {
    stage->pointer().move({500, from});
    stage->pointer().press();
    stage->pointer().move({500, to});
    for (int frame = 0; frame < 90; ++frame) {
      // Released after one frame, so the remaining 88 or so show the fling running out by itself.
      if (frame == 1) stage->pointer().release();
      tick();
      // The window reaches from 116 to 959. The top row may not sink below its upper edge, and the
      // foot of the last row, 128 high, may not rise above its lower one.
      EXPECT_LE(find("strip").y + rows().front()->y - 268, 116);
      // Six rows are 6 * 128 = 768 high and can't fill a window of 843.
      if (service.offer.games > 6) {
        EXPECT_GE(find("strip").y + rows().back()->y - 268 + 128, 959);
      }
    }
  }

  MoreGames() { service.offer.bannerGames = 0; }
};

TEST_F(MoreGames, TheCacheOpensTheListWithItsIconsBeforeAnyAnswer) {
  open(2);
  ASSERT_TRUE(iconsArrive());
  // The list file has just the keys, campaign and game; each game has its own folder with its
  // details and, in a separate file, its icon.
  EXPECT_EQ(file(kCache + "list_key1.jsn"), counted("100_200,101_201"));
  EXPECT_THAT(file(kCache + "101/201/info.jsn"), HasSubstr(R"("icon_bmp":null)"));

  // Every address contains this key, so nothing is answered and all that is shown comes from the
  // files.
  instead["https"] = std::nullopt;
  start();
  client->showMoreGamesApp(*stage);
  EXPECT_THAT(titles(), ElementsAre("Teddy's Tea Party", "Bubble Bath Duck"));
  EXPECT_TRUE(rows()[0]->child("featured").visible && !rows()[1]->child("featured").visible);
  EXPECT_TRUE(iconsArrive());
  // No answer has come in this run, so the report has no campaigns and the master id 0.
  EXPECT_THAT(sent("sendData"), ElementsAre("sendData/moreappsImpression&id_campaigns=&master_id=0"
                                            "&device_id=dev-1"));
}

TEST_F(MoreGames, OnlyANewerIconOrAChangedBadgeReplacesAnEntry) {
  open(4);
  ASSERT_TRUE(iconsArrive());
  // Against the cached version 20240101, 20240102 is newer and replaces the entry, while 2024 is
  // not and leaves the old title. Game 200 has the same version but no longer its badge, which is
  // reason enough.
  answerWith(R"({"campaign_id":9,"id_game":"8","title":"Added"},
    {"campaign_id":102,"id_game":202,"title":"Newer","icon_last_update":"20240102"},
    {"campaign_id":101,"id_game":201,"title":"Renamed","icon_last_update":"2024"},
    {"campaign_id":100,"id_game":200,"title":"Unbadged","icon_last_update":"20240101"})");
  open(4);
  // Known games keep their places and a new one goes to the end. Game 203 is no longer sent but
  // stays for this run; the list file below already leaves it out.
  EXPECT_THAT(titles(),
              ElementsAre("Unbadged", "Bubble Bath Duck", "Newer", "Busy Bee Garden", "Added"));
  EXPECT_EQ(file(kCache + "list_key1.jsn"), counted("9_8,102_202,101_201,100_200"));

  // Versions are compared from the left and not as whole numbers: 3 beats 29, and 19 doesn't beat
  // 2. A hyphen doesn't count, so 2-01 is taken as 201.
  EXPECT_TRUE(quindello::isNewVersion("3", "29"));
  EXPECT_TRUE(quindello::isNewVersion("2-01", "20"));
  EXPECT_FALSE(quindello::isNewVersion("19", "2"));
}

TEST_F(MoreGames, DownloadsAreStaggeredAndBackOff) {
  instead["uploads"] = HttpResponse{.error = "offline"};
  service.offer.games = 3;
  start();
  // The authorisation is answered before the first frame is counted, so the frame numbers below
  // are exact.
  outside.http.poll();
  std::map<std::string, std::vector<int>> tries;
  for (int frame = 1; frame <= 215; ++frame) {
    tick();
    for (const char* name : {"0.png", "2.png"})
      if (downloads(name) > std::ssize(tries[name])) tries[name].push_back(frame);
  }
  // The first icon is asked for at frame 30 and the third at 60, so each game waits 15 frames more
  // than the one before. After a failure the wait grows by 30: 30, 60, then 90 frames.
  EXPECT_THAT(tries["0.png"], ElementsAre(30, 60, 120, 210));
  EXPECT_THAT(tries["2.png"], ElementsAre(60, 90, 150));
}

TEST_F(MoreGames, ADamagedCacheIsPassedOverAndMended) {
  open(3);
  ASSERT_TRUE(iconsArrive());
  // The list has a key that climbs out of the folder, games named twice and a comma at the end.
  file(kCache + "list_key1.jsn") = counted("../.._x,100_200,100_200,101_201,102_202,102_202,");
  // Valid details lie where the bad key leads, so it is the check of the key that must keep this
  // game out, not a missing file.
  file(kCache + "../../x/info.jsn") = file(kCache + "100/200/info.jsn");
  file(kCache + "100/200/info.jsn") = counted("{oops");
  // The icon is cut short while its details stay good, so the game is shown and its icon has to be
  // fetched again.
  file(kCache + "101/201/ico.ibm").resize(100);
  instead["getAuth"] = std::nullopt;
  open(3);
  EXPECT_THAT(titles(), ElementsAre("Bubble Bath Duck", "Rainbow Painter"));
  EXPECT_TRUE(iconsArrive());
  EXPECT_GT(file(kCache + "101/201/ico.ibm").size(), 100U);
  EXPECT_TRUE(outside.log.contains("not a key"));
  EXPECT_THAT(outside.log.lines,
              testing::Contains(HasSubstr("100/200/info.jsn is damaged")).Times(1))
      << "a file is read once, however often the list names it";
}

TEST_F(MoreGames, ARunThatEndsAfterAnyWriteLeavesACacheThatWorksAndIsCompletedLater) {
  open(1);
  ASSERT_TRUE(iconsArrive());
  // The next run renews that game and adds another.
  answerWith(R"({"campaign_id":100,"id_game":200,"title":"Renewed","icon_last_update":"3",
                 "icon_url":"https://promo.test/images/uploads/1.png"},
                {"campaign_id":5,"id_game":6,"title":"Added",
                 "icon_url":"https://promo.test/images/uploads/2.png"})");
  std::set<decltype(outside.files.content)> states;
  // Each write leaves a copy of all files, as if the run had ended right there. Being a set, it
  // holds equal states once.
  outside.files.afterWrite = [&] { states.insert(outside.files.content); };
  open(2);
  ASSERT_TRUE(iconsArrive());
  outside.files.afterWrite = {};
  const std::string newIcon = file(kCache + "100/200/ico.ibm");
  ASSERT_GE(states.size(), 5U) << "the list, and two files for each game";

  const auto openOffline = [this] {
    instead["https"] = std::nullopt;
    // "getAuth" sorts before "https" and would still be answered, so it is taken out for the
    // offline run and put back afterwards. The new map also drops "https", which brings the
    // service back.
    const auto answer = instead.extract("getAuth");
    open(2);
    EXPECT_TRUE(iconsArrive());
    instead = {{"getAuth", answer.mapped()}};
    return titles();
  };
  for (const auto& state : states) {
    outside.files.content = state;
    // Straight after the interruption the list may be old or half renewed, but it must show
    // something.
    EXPECT_THAT(openOffline(), testing::Not(IsEmpty()));
    open(2);
    ASSERT_TRUE(iconsArrive());
    // One run with the service completes the cache, and this second offline run proves that it was
    // written and not just shown.
    EXPECT_THAT(openOffline(), ElementsAre("Renewed", "Added"));
    EXPECT_TRUE(file(kCache + "100/200/ico.ibm") == newIcon);
  }
}

TEST_F(MoreGames, TheListWorksWhereNothingCanBeWritten) {
  outside.files.writable = false;
  open(2);
  EXPECT_EQ(titles().size(), 2U);
  EXPECT_TRUE(iconsArrive());
  EXPECT_TRUE(outside.log.contains("could not write"));
}

TEST_F(MoreGames, UnsafeAddressesAndPicturesAreRefused) {
  answerWith(R"({"campaign_id":1,"id_game":1,"icon_url":"file:///x.png","market_url":"file:///x"},
    {"campaign_id":2,"id_game":2,"icon_url":"https://promo.test/wide","title":")" +
             std::string(5000, 'W') + R"("},
    {"campaign_id":3,"id_game":3,"icon_url":"https://promo.test/svg"})");
  // The picture is a valid PNG with a single row, so its width of 2049 alone makes it too large.
  instead["/wide"] = HttpResponse{200, encodePng(Bitmap(2049, 1))};
  instead["/svg"] = HttpResponse{200, R"(<svg xmlns="http://www.w3.org/2000/svg"/>)"};
  open(3);
  for (const char* line :
       {"1_1: not a web address", "2_2: the picture is damaged or too large", "3_3: not a picture"})
    EXPECT_TRUE(tickUntil([&] { return outside.log.contains(line); })) << line;
  const TextField& title = rows()[1]->text("txtTitle");
  EXPECT_LE(title.textWidth(), title.box().width);

  tapAt(rows()[0]->stageBounds().centre());
  EXPECT_THAT(outside.network.links, IsEmpty());
  // The tap counts as a click, but the address isn't one for the web, so nothing opens and the
  // game is told so.
  EXPECT_THAT(events, ElementsAre("moreAppsClicked", "storeNotOpened"));
}

// Other programs can name thousands of games in the shared files, and a service can send them.
TEST_F(MoreGames, TheListHoldsNoMoreGamesThanItCanShow) {
  constexpr std::size_t kMost = quindello::GamesCache::kMostGames;
  const auto games = [](int campaign, std::size_t count) {
    quindello::MoreGamesSet set{.total = count};
    for (int n = 0; n < static_cast<int>(count); ++n)
      set.games.push_back({.campaign_id = campaign, .id_game = n, .icon_loaded = true});
    return set;
  };
  const auto keys = [](const quindello::MoreGamesSet& set, std::size_t count) {
    std::vector<std::string> found;
    for (const auto& game : std::span(set.games).first(count)) found.push_back(game.key());
    return quindello::joinList(found);
  };
  const quindello::MoreGamesSet cached = games(1, kMost + 20);
  // The file names 20 games more than the list may hold, and each has valid details, so the limit
  // alone keeps them out.
  file(kCache + "list_key1.jsn") = counted(keys(cached, cached.total));
  for (const auto& game : cached.games)
    file(kCache + "1/" + std::to_string(game.id_game) + "/info.jsn") =
        counted(quindello::toJson(game));

  quindello::Client client{.platform = outside.platform, .stage = *stage, .library = library};
  quindello::Pictures pictures(*stage);
  quindello::MoreGamesApp list(client, pictures, "key1", {});
  ASSERT_EQ(list.size(), kMost);
  EXPECT_EQ(list.getGameInfo(0)->key(), "1_0");

  // These belong to another campaign, so not one of the cached games is sent again. In a full list
  // they have to give way, where a list with room would keep them.
  const quindello::MoreGamesSet sent = games(2, 3200);
  list.newGamesListFromServer(sent);
  ASSERT_EQ(list.size(), kMost);
  EXPECT_EQ(list.getGameInfo(0)->key(), "2_0") << "what is no longer sent makes room";
  EXPECT_EQ(file(kCache + "list_key1.jsn"), counted(keys(sent, kMost)));
}

TEST_F(MoreGames, FlingsStopAtTheEndsWithoutGapsOrTaps) {
  // Games, and how far the list can move.
  for (const auto& [games, travel] :
       {std::pair(6, 0), {7, 53}, {11, 565}, {21, 1845}, {20, 1717}}) {
    open(games);
    swipe(700, 200);
    // Each row is 128 high and the window 843, so 7 games can move 7 * 128 - 843 = 53 and 21 can
    // move 1845. Six fit, and the list stays where it is.
    EXPECT_EQ(find("strip").y, 384 - travel) << games;
    // The arrows need more than eight games. With seven the list still moves, but by hand alone.
    EXPECT_EQ(find("btnUp").visible, games > 8);
    EXPECT_FALSE(find("btnDown").visible);
  }
  // At the end of twenty games the top row is no longer the first game: rows exist just for the
  // games near the window.
  EXPECT_EQ(titles().front(), "Butterfly Meadow");
  EXPECT_EQ(titles().back(), "Carrot Farm");
  swipe(200, 700);
  EXPECT_EQ(find("strip").y, 384);
  EXPECT_EQ(titles().front(), "Teddy's Tea Party");
  // A drag of 4 units is too short to scroll far, but it must not be taken for a tap on the row
  // beneath it.
  swipe(250, 246);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(MoreGames, AHeldArrowScrollsAndATapOpensTheStore) {
  open(20);
  stage->pointer().move(find("btnDown").stageBounds().centre());
  stage->pointer().press();
  tick(10);
  // Ten ticks at 32 units each.
  EXPECT_EQ(find("strip").y, 384 - 320);
  // With these there are 70 ticks, enough for 2240 units, but the list stops at its end after
  // 1717.
  tick(60);
  stage->pointer().release();

  // With the list at its end, this point near the foot of the window is on the last of the twenty
  // games, campaign 119 and game 219.
  tapAt({600, 680});
  EXPECT_THAT(outside.network.links, ElementsAre("https://promo.test/store/19"));
  EXPECT_EQ(sent().back(),
            "sendData/moreappsClick&id_campaign=119&game_id=219&master_id=77&device_id=dev-1");
  tap("btnClose");
  EXPECT_THAT(events, ElementsAre("moreAppsClicked", "moreAppsDismissed"));

  client->showMoreGamesApp(*stage);
  EXPECT_EQ(titles().back(), "Carrot Farm") << "it opens where it was left";
}

}  // namespace
}  // namespace tovila
