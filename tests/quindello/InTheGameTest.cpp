// The client as the whole game uses it.
#include <gmock/gmock.h>

#include "platform/DataFolder.h"
#include "platform/desktop/CurlHttp.h"
#include "shell/ShellRun.h"
#include "support/FakeService.h"
#include "support/HttpsServer.h"

namespace tovila {
namespace {

// Without a service the button must open nothing, and Back must lead to the ordinary leave panel.
// Nothing may be left listening for changes of the network either.
TEST(CrossPromotionInTheGame, WithoutAServiceNothingShowsAndTheDeviceIdIsKept) {
  ShellRun run;
  run.toMenu();
  run.touch("moregames3");
  EXPECT_FALSE(run.shown("moreGamesApp"));
  run.stage().pressKey(Key::Back);
  run.wait(1s);
  EXPECT_TRUE(run.shown("leave_ui/desserts"));
  EXPECT_FALSE(run.outside().network.changes().hasListeners());

  const auto udid = [&] {
    return run.outside().platform.stores.open("QuinDello_data").text("UDID");
  };
  const auto first = udid();
  // The id is 32 hexadecimal digits. The comparison after the restart shows that it is read back
  // and not made anew.
  EXPECT_THAT(first.value_or(""), testing::MatchesRegex("[0-9a-f]{32}"));
  run.restart();
  EXPECT_EQ(udid(), first);
}

TEST(CrossPromotionInTheGame, TheListAndTheOverlaysBannerWorkOverHttps) {
  // The service needs the host name that the server has once it is built, so it is filled in
  // later. It is still declared first, so that it is destroyed after the server that answers from
  // it.
  std::optional<FakeService> service;
  HttpsServer server;
  service.emplace(server.host()).serveOn(server);
  CurlHttp http(server.caFile());
  Headless outside({{"serviceHost", server.host()}}, &http);
  const Game game(outside.platform, findDataFolder());
  Stage& stage = game.stage();
  const auto comes = [&](const std::function<bool()>& done) {
    // Both sides have to move: the poll carries the real transfers on, and the tick lets the game
    // act on what has arrived.
    return pollUntil(http, [&] {
      stage.advance(stage.untilNextTick());
      return done();
    });
  };
  const auto tap = [&](std::string_view name) {
    stage.pointer().move(stage.findDeep(name)->stageBounds().centre());
    stage.pointer().press();
    stage.pointer().release();
  };
  ASSERT_TRUE(comes([&] { return game.root().quinDello.moreGamesEnable(); }));
  stage.advance(12s);

  tap("moregames");
  ASSERT_TRUE(stage.find("moreGamesApp"));
  // Back is used up by closing the list. If it went further, the leave panel would open at the
  // same moment.
  EXPECT_TRUE(stage.pressKey(Key::Back));
  EXPECT_FALSE(stage.find("moreGamesApp"));
  EXPECT_FALSE(stage.findDeep("leave_ui"));

  stage.pressKey(Key::Back);
  ASSERT_TRUE(comes([&] { return stage.findDeep("thumb") && stage.findDeep("thumb")->visible; }));
  // With a banner to show, the panel hides the desserts that it shows when there is no service.
  EXPECT_FALSE(stage.findDeep("leave_ui/desserts")->visible);
  tap("thumb");
  EXPECT_THAT(outside.network.links, testing::SizeIs(1));
  EXPECT_TRUE(game.root().chartBoostInterstitial);
  // The click is posted over a real connection and arrives some time after the tap, so the
  // server's requests are polled. Others may come before or after it.
  EXPECT_TRUE(comes([&] {
    return std::ranges::any_of(server.requests(), [](const auto& request) {
      return request.method == "POST" && request.target == "/index.php?r=sendData/click";
    });
  }));
}

TEST(CrossPromotionInTheGame, TheSoundComesBackIfNoStoreOpens) {
  ShellRun run;
  run.toMenu();
  // The click is reported before it is known whether a store opens. Without the second event the
  // game would wait in silence for a return from a store that never came.
  run.root().quinDello.DISPACHER().dispatch(QuinDello::BANNER_CLICKED);
  run.root().quinDello.DISPACHER().dispatch(QuinDello::STORE_NOT_OPENED);
  EXPECT_TRUE(run.audible());
  // A later, real visit to the background must still bring the resume panel, so the failed click
  // may leave nothing behind that suppresses it.
  run.visitBackground();
  EXPECT_TRUE(run.shown("resume_ui"));
}

}  // namespace
}  // namespace tovila
