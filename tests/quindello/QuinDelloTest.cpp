#include "quindello/ClientRun.h"

namespace tovila {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

const std::string kInstalled = "quindelloinstalledList/installedGames.str";
const std::string kList = "quindellomoreApps/list_key1.jsn";

struct QuinDelloTest : ClientRun {
  // Only the event is dispatched; the state of the network is left as it was.
  void networkChanges() { outside.network.changes().dispatch(Network::kChanged); }
};

TEST_F(QuinDelloTest, AuthorisesAtTheStartAndAfterNetworkChangesAtMostEverySixSeconds) {
  startAndAuthorise();
  EXPECT_EQ(native.timesAsked, 2);
  // The second request below still carries key1, so a second init does not replace the key.
  client->init("other");
  // At 5900 ms the change is noted but sends nothing; 100 ms later the six seconds are up and the
  // next change sends the second request.
  stage->advance(5900ms);
  networkChanges();
  EXPECT_EQ(client->testEventText(), "[NTWORK EVENT]:");
  stage->advance(100ms);
  native.id = "dev-2";
  instead["getAuth"] = std::nullopt;
  networkChanges();
  EXPECT_THAT(
      sent(),
      ElementsAre(
          "getAuth/index&key=key1&install=true&udid=dev-1&instantiate=true&installed_games=null",
          "getAuth/index&key=key1&install=false&udid=dev-2&instantiate=true&installed_games=key1"));
  EXPECT_EQ(outside.platform.stores.open("QuinDello_data").text("UDID"), "dev-2");

  // An answer that comes after the pause is the last of the run.
  stage->advance(7s);
  instead.clear();
  // With the 7 seconds before, 27 have passed since the second request, so the six-second pause
  // alone cannot explain why no third one follows.
  stage->advance(20s);
  networkChanges();
  EXPECT_THAT(sent(), SizeIs(2));
}

TEST_F(QuinDelloTest, WorksWithoutADeviceIdOrAnExtension) {
  native.id.reset();
  for (const bool present : {true, false}) {
    native.present = present;
    startAndAuthorise();
    client->showMoreGamesApp(*stage);
    EXPECT_TRUE(listOpen());
    EXPECT_THAT(sent(), ElementsAre(EndsWith("install=true&udid=null&instantiate=true"
                                             "&installed_games=null"),
                                    EndsWith(",119_219&master_id=77&device_id=null")));
  }
  EXPECT_EQ(file(kInstalled), "");
  EXPECT_TRUE(outside.log.contains("ERROR::The native extension context could not be created"));
}

TEST_F(QuinDelloTest, GathersInstalledGamesAndEscapesWhatOthersWrote) {
  // The merged list keeps dddd once although two files name it, loses a and bb, and gains the
  // client's own key. The damaged third file adds nothing and is overwritten with the result.
  file(kInstalled, Folder::Storage) = counted("a,bb,ccc,dddd");
  file(kInstalled) = counted("dddd,e&x=é #");
  file(kInstalled, Folder::User) = "\x7F\x7F cut off";
  instead["getAuth"] = HttpResponse{.error = "offline"};
  start();
  for (const Folder place : {Folder::Storage, Folder::Documents, Folder::User})
    EXPECT_EQ(file(kInstalled, place), counted("dddd,ccc,e&x=é #,key1"));
  stage->advance(2s);
  client->showMoreGamesApp(*stage);
  // Commas between names stay as they are, while each name is escaped byte by byte: é is two bytes
  // in UTF-8 and becomes %C3%A9.
  EXPECT_EQ(sent().back(),
            "campaign/viewMoreapps&key=key1&installed_games=dddd,ccc,e%26x%3D%C3%A9%20%23,key1");

  file(kInstalled) = counted("ffff");
  start();
  EXPECT_EQ(file(kInstalled), counted("ffff")) << "a list that has the key is not written";
}

TEST_F(QuinDelloTest, ListRequestsArePacedAndNeverEnableTheList) {
  // Authorisation fails throughout, so the list can be fetched and cached later on but must not
  // open.
  instead["getAuth"] = instead["viewMoreapps"] = HttpResponse{.error = "offline"};
  start();
  // Returns the total of list requests so far, not those of this call. A try at 1499 ms adds none
  // and one at 1500 ms does; the same pause holds again after a failure, and once a list has
  // arrived even 5 seconds add no more.
  const auto requestsAfter = [this](Millis wait) {
    stage->advance(wait);
    client->showMoreGamesApp(*stage);
    return sent("campaign/viewMoreapps").size();
  };
  EXPECT_EQ(requestsAfter(1499ms), 0U);
  EXPECT_EQ(requestsAfter(1ms), 1U);
  EXPECT_EQ(requestsAfter(1499ms), 1U);
  instead.erase("viewMoreapps");
  EXPECT_EQ(requestsAfter(1ms), 2U);
  EXPECT_EQ(requestsAfter(5s), 2U);
  EXPECT_THAT(file(kList), EndsWith("119_219"));
  EXPECT_FALSE(listOpen());
  EXPECT_THAT(sent("sendData"), IsEmpty());
  EXPECT_TRUE(outside.log.contains("[QuinDello] offline"));
}

TEST_F(QuinDelloTest, AnEmptyListClosesTheWindowAndDisablesIt) {
  startAndAuthorise();
  client->showMoreGamesApp(*stage);
  service.offer.games = 0;
  // Six seconds is the least time after which a network change asks again, and that answer is the
  // one without games.
  stage->advance(6s);
  networkChanges();
  tick();
  EXPECT_THAT(events, ElementsAre("moreAppsDismissed"));
  client->showMoreGamesApp(*stage);
  EXPECT_FALSE(listOpen());
}

TEST_F(QuinDelloTest, BadAnswersAreLoggedAndLeaveTheCacheAlone) {
  startAndAuthorise();
  const std::string goodList = file(kList);
  // Keeps the rest of the answer valid, so that only the list can be at fault.
  const auto withList = [](const std::string& list) {
    return R"({"success":true,"banners":{"total":0,"games":[]},"moreapps":)" + list + "}";
  };
  // The second string of each pair must appear in the log. Deep nesting is refused in parsing even
  // when the brackets match: 5000 levels inside the list log the whole answer, not an unusable
  // "moreapps".
  const std::pair<std::string, std::string> cases[] = {
      {"<html>", "QuinDello.getAuth: <html>"},
      {R"({"success":true,"banners":{"to)", "QuinDello.getAuth: {"},
      {std::string(100'000, '[') + std::string(100'000, ']'), "QuinDello.getAuth: [[["},
      {withList(std::string(5000, '[') + std::string(5000, ']')), "QuinDello.getAuth: {"},
      {R"({"success":false})", "Cant't load the QuinDello API. Put a correct game key."},
      {R"({"success":true,"banners":7})", "no usable \"banners\""},
      {withList("null"), "no usable \"moreapps\""},
      {withList(R"({"games":[]})"), "no usable \"moreapps\""},
      {withList(R"({"total":2,"games":"two"})"), "no usable \"moreapps\""},
      {withList(R"({"total":2,"games":[1,{"title":[]}]})"), "no usable \"moreapps\""},
  };
  for (const auto& [answer, logged] : cases) {
    // Several cases expect the same message, so one left from an earlier case would satisfy the
    // check.
    outside.log.lines.clear();
    instead["getAuth"] = HttpResponse{200, answer};
    startAndAuthorise();
    EXPECT_TRUE(outside.log.contains(logged)) << logged;
    EXPECT_EQ(file(kList), goodList) << logged;
  }
}

TEST_F(QuinDelloTest, ReportsRemovedPackages) {
  start();
  // The loop calls through this pointer, so the test must stop here if nothing listens. Of the two
  // statuses, only the one with a readable package name leads to a request.
  ASSERT_TRUE(native.reporting);
  for (const char* level : {"not JSON", R"({"packageName":"org.some game"})"})
    native.reporting->onStatus("packagemanager:packageremoved", level);
  EXPECT_THAT(sent("sendData"), ElementsAre("sendData/packageRemove&package_id=org.some%20game"));
}

}  // namespace
}  // namespace tovila
