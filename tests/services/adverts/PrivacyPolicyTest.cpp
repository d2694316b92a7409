/*
 * Opens the privacy window on a simulated stage and checks which page it shows: a fresh download,
 * the cached copy or the plea to connect. The helpers build a new window for each answer, so only
 * what lives in the AdvertRun, such as the cache and settings, carries over between calls. A page
 * may be worked on by another thread, so the tests wait on busy() through tickUntil() before they
 * read any text.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/TextField.h"
#include "platform/desktop/CurlHttp.h"
#include "services/adverts/AdvertRun.h"
#include "services/adverts/PrivacyPolicy.h"
#include "support/HttpsServer.h"

namespace tovila {
namespace {

const std::pair<Folder, std::string> kCache{Folder::Storage, "qobe/privacy.ptx"};

// A page of exactly `length` characters whose first paragraph is `first`.
std::string page(const std::string& first, std::size_t length = 4000) {
  std::string html = "<p>" + first;
  while (html.size() < length) html += "<p>We keep nothing about the children who cook with us.";
  // The cut may fall inside a tag, so only the first paragraph and the length can be relied on.
  return html.substr(0, length);
}

// Starts a window, lets a waiting answer in, and reads its first paragraph.
std::string firstParagraph(AdvertRun& run, const std::function<void()>& download) {
  PrivacyPolicy policy(run.stage, run.library, run.outside.platform);
  policy.show();
  download();
  EXPECT_TRUE(run.tickUntil([&] { return !policy.busy(); }));
  const auto& first = run.stage.child("privacyPolicy/txt").children().at(0);
  // Copied out before hide(), and the cast throws if the first child is not a text field.
  std::string text = dynamic_cast<TextField&>(*first).value();
  policy.hide();
  return text;
}

std::string after(AdvertRun& run, const HttpResponse& response) {
  run.outside.http.answer = [=](const HttpRequest&) { return response; };
  return firstParagraph(run, [&] { run.tick(); });
}

TEST(PrivacyPolicy, DownloadsFromATrustedServerOnly) {
  HttpsServer server;
  const HttpsServer stranger;
  server.on("/privacypolicy-apps.html", HttpsServer::Answer{page("Hello")});
  // Has to outlive run, which is given its address. It is set up with the CA file of server alone,
  // so the download from stranger fails.
  CurlHttp http(server.caFile());
  AdvertRun run({{"privacyHost", stranger.host()}}, &http);
  const auto until = [&](const std::function<bool()>& done) {
    return firstParagraph(run, [&] { EXPECT_TRUE(run.tickUntil(done)); });
  };

  EXPECT_EQ(until([&] { return run.outside.log.contains("[errorPrivacyLoad]:"); }),
            PrivacyPolicy::TXT_PLEASE_CONNECT);
  run.outside.settings.set("privacyHost", server.host());
  EXPECT_EQ(until([&] { return run.outside.files.content.contains(kCache); }), "Hello");
  // The cache begins with the page's length in two bytes, high byte first: 4000 = 0x0FA0.
  EXPECT_EQ(run.outside.files.content[kCache], "\x0F\xA0" + page("Hello"));
}

TEST(PrivacyPolicy, OnlyAGoodPageReplacesAGoodPageOrItsCache) {
  AdvertRun run;
  const HttpResponse failure{.error = "offline"};
  EXPECT_EQ(after(run, {.body = page("Old \xff", 3000)}), "Old \uFFFD");
  // The third page has 3000 bytes, but its é takes two of them, which leaves 2999 characters, one
  // short of the page accepted above. In the fourth the unclosed script swallows the rest, so
  // there is nothing to read.
  for (const HttpResponse& bad :
       {failure, HttpResponse{}, HttpResponse{.body = page("\u00e9", 3000)},
        HttpResponse{.body = "<script>" + page("Unseen")}})
    EXPECT_EQ(after(run, bad), "Old \uFFFD");

  // Two length bytes reach 0xFFFF = 65,535, so a page one byte longer is shown but not kept, and
  // the next failure brings back the old one.
  EXPECT_EQ(after(run, {.body = page("Too long to keep", 65'536)}), "Too long to keep");
  EXPECT_EQ(after(run, failure), "Old \uFFFD");
  EXPECT_EQ(after(run, {.body = page("Longest", 65'535)}), "Longest");
  EXPECT_EQ(after(run, failure), "Longest");

  // The content is now one byte shorter than its stored length, and the cached copy is refused.
  run.outside.files.content[kCache].pop_back();
  EXPECT_EQ(after(run, failure), PrivacyPolicy::TXT_PLEASE_CONNECT);
}

TEST(PrivacyPolicy, TriesFiveMoreTimesWhileItHasNoPage) {
  AdvertRun offline;
  const PrivacyPolicy policy(offline.stage, offline.library, offline.outside.platform);
  offline.tick(239);
  EXPECT_EQ(offline.outside.http.sent.size(), 1U);
  offline.tick();
  EXPECT_EQ(offline.outside.http.sent.size(), 2U);
  // The first retry came on tick 240. These 3000 ticks leave room for many more, yet the count
  // stops at 1 + 5 = 6.
  offline.tick(3000);
  EXPECT_EQ(offline.outside.http.sent.size(), 6U);

  AdvertRun online;
  online.outside.http.answer = [](const HttpRequest&) { return HttpResponse{.body = page("A")}; };
  const PrivacyPolicy content(online.stage, online.library, online.outside.platform);
  online.tick();
  ASSERT_TRUE(online.tickUntil([&] { return !content.busy(); }));
  online.tick(1000);
  EXPECT_EQ(online.outside.http.sent.size(), 1U);
}

TEST(PrivacyPolicy, ALongPageShowsItsTopFirstAndAShortOneStaysAtItsTop) {
  AdvertRun run;
  std::string html = page("A", 55'000);
  run.outside.http.answer = [&](const HttpRequest&) { return HttpResponse{.body = html}; };
  PrivacyPolicy policy(run.stage, run.library, run.outside.platform);
  run.tick();
  ASSERT_TRUE(run.tickUntil([&] { return !policy.busy(); }));
  policy.show();
  const auto& fields = run.stage.child("privacyPolicy/txt").children();
  std::set<std::size_t> counts;
  EXPECT_TRUE(run.tickUntil([&] {
    counts.insert(fields.size());
    return !policy.busy();
  }));
  EXPECT_EQ(counts.size(), 3U) << "nothing, the top, then all";
  EXPECT_EQ(fields.size(), readHtml(html, "").size());
  EXPECT_TRUE(fields.front()->visible && !fields.back()->visible);
  policy.hide();

  // With its spaces the page has 3005 characters, enough to be accepted though only one word
  // shows. The answer captures html by reference, so it now serves this page.
  html = "Short" + std::string(3000, ' ');
  PrivacyPolicy second(run.stage, run.library, run.outside.platform);
  second.show();
  run.tick();
  ASSERT_TRUE(run.tickUntil([&] { return !second.busy(); }));
  run.stage.pointer().move({640, 600});
  run.stage.pointer().press();
  run.stage.pointer().move({640, 100});
  run.tick();
  EXPECT_EQ(run.stage.child("privacyPolicy/txt").y, -340);
  EXPECT_EQ(run.stage.child("privacyPolicy/btnScroll").y, -260);
}

TEST(PrivacyPolicy, IsDraggedBetweenItsEndsAndKeepsItsPressesFromTheGame) {
  AdvertRun run;
  run.outside.http.answer = [](const HttpRequest&) { return HttpResponse{.body = page("A")}; };
  PrivacyPolicy policy(run.stage, run.library, run.outside.platform);
  policy.show();
  run.tick();
  ASSERT_TRUE(run.tickUntil([&] { return !policy.busy(); }));
  run.scope.listen(run.stage, event::kDown, [](Event&) { ADD_FAILURE() << "a press got through"; });
  const Node& txt = run.stage.child("privacyPolicy/txt");
  const Node& thumb = run.stage.child("privacyPolicy/btnScroll");
  const auto drag = [&](double from, double to) {
    run.stage.pointer().move({20, from});
    run.stage.pointer().press();
    run.stage.pointer().move({20, to});
    run.tick();
    run.stage.pointer().release();
  };

  drag(100, 600);
  EXPECT_EQ(std::pair(txt.y, thumb.y), std::pair(-340.0, -260.0));
  // Dragging up by 100 takes the text from -340 to -440; moving the pointer after the release
  // changes nothing.
  drag(600, 500);
  run.stage.pointer().move({20, 100});
  run.tick();
  EXPECT_EQ(txt.y, -440);
  // Ten swipes of 680 go past the end of the page, so the text must stop with its last line ending
  // at 300.
  for (int swipe = 0; swipe < 10; ++swipe) drag(700, 20);
  EXPECT_EQ(thumb.y, 295);
  const auto& last = dynamic_cast<TextField&>(*txt.children().back());
  EXPECT_NEAR(txt.y + last.y + last.textHeight(), 300, 1);

  run.click("privacyPolicy/btnClose");
  EXPECT_FALSE(run.stage.find("privacyPolicy"));
}

}  // namespace
}  // namespace tovila
