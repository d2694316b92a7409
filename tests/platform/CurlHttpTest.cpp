/*
 * Sends requests through CurlHttp to an HTTPS test server and checks redirects, limits, refusals
 * and timeouts. Answers come through a callback while the client is polled, and `fetch` turns that
 * into a call that waits. The server's own CA file is handed to the client, so its certificate is
 * accepted.
 */
#include <gtest/gtest.h>

#include <future>

#include "platform/desktop/CurlHttp.h"
#include "support/HttpsServer.h"

namespace tovila {
namespace {

using Answer = HttpsServer::Answer;

HttpResponse fetch(Http& http, const HttpRequest& request) {
  std::optional<HttpResponse> response;
  http.send(request, [&](const HttpResponse& answer) { response = answer; });
  EXPECT_FALSE(response) << "answered from inside send";
  EXPECT_TRUE(pollUntil(http, [&] { return response.has_value(); }));
  // If polling ends without an answer, an empty response is returned, so the test fails on its
  // expectations and does not read an empty optional.
  return response.value_or(HttpResponse{});
}

class CurlHttpTest : public testing::Test {
 protected:
  // Comes first because the client is built from its CA file.
  HttpsServer server;
  CurlHttp http{server.caFile()};
};

TEST_F(CurlHttpTest, GetsBytesThroughARedirectAndPostsForms) {
  // The length is given because the data contains a zero byte, which would otherwise end the
  // string after four.
  const std::string bytes("\x89PNG\0\xff", 6);
  server.on("/old", Answer{"moved", 302, {{"Location", server.url("/new")}}});
  server.on("/new", Answer{bytes});

  // The limit equals the body's 6 bytes, so a body exactly at the limit must pass. The space and
  // the accented letter are escaped on the way, while the slash and the query's separators stay as
  // they are.
  EXPECT_EQ(fetch(http, {.url = server.url("/old?r=a/b&name=cr\u00e8me pie"), .maxBytes = 6}).body,
            bytes);
  EXPECT_TRUE(fetch(http, {.url = server.url("/new"), .form = "a=1&b=2"}).ok());

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 3U);
  EXPECT_EQ(requests[0].target, "/old?r=a/b&name=cr%C3%A8me%20pie");
  EXPECT_EQ(requests[2].method, "POST");
  EXPECT_EQ(requests[2].body, "a=1&b=2");
}

TEST_F(CurlHttpTest, FailuresSayWhyAndCarryNoBody) {
  const HttpsServer stranger;
  server.on("/error", Answer{"sorry", 500});
  // One byte more than the limit of 100 used below.
  server.on("/long", Answer{std::string(101, 'x')});
  server.on("/plain", Answer{"", 302, {{"Location", "http://" + server.host() + "/"}}});
  server.on("/circle", Answer{"", 302, {{"Location", server.url("/circle")}}});

  // The error text is searched for a part only. The name ending in INVALID is in capitals and has
  // a port, and must still be recognised as the reserved domain.
  const std::pair<std::string, std::string> cases[] = {
      {server.url("/error"), "status 500"},
      {server.url("/long"), "too long"},
      {server.url("/plain"), "protocol"},
      {server.url("/circle"), "redirects"},
      {stranger.url("/"), "certificate"},
      {"http://" + server.host(), "not an HTTPS address"},
      {"file:///etc/passwd", "not an HTTPS address"},
      {"https://privacy.INVALID:8443/page", "no host is set up"},
  };
  for (const auto& [url, why] : cases) {
    const HttpResponse response = fetch(http, {.url = url, .maxBytes = 100});
    EXPECT_NE(response.error.find(why), std::string::npos) << url << ": " << response.error;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(CurlHttpTest, APlainAddressIsTriedIfAskedForButNeverReachedByARedirect) {
  server.on("/plain", Answer{"", 302, {{"Location", "http://" + server.host() + "/"}}});
  const auto error = [&](const std::string& url) {
    return fetch(http, {.url = url, .mayBePlain = true}).error;
  };
  // This error shows that the plain address got past the check of its scheme.
  EXPECT_EQ(error("http://pictures.invalid/"), "no host is set up");
  EXPECT_NE(error(server.url("/plain")).find("protocol"), std::string::npos);
}

TEST_F(CurlHttpTest, GivesUpOnAServerThatNeverAnswers) {
  std::promise<void> release;
  // Holds the answer back until the promise is fulfilled, well past the client's 50 ms.
  server.on("/", [released = release.get_future().share()](const HttpsServer::Request&) {
    released.wait();
    return Answer{};
  });
  CurlHttp impatient(server.caFile(), std::chrono::milliseconds(50));
  EXPECT_FALSE(fetch(impatient, {server.url("/")}).ok());
  release.set_value();
}

TEST_F(CurlHttpTest, AClientThatIsGoneHearsNothing) {
  auto client = std::make_unique<HttpClient>(http);
  int answers = 0;
  for (int i = 0; i < 2; ++i) {
    client->send({"https://a.invalid/"}, [&](const HttpResponse&) {
      ++answers;
      // The first answer destroys the client from inside its own callback, so the second request
      // must be dropped without a call.
      client.reset();
    });
  }
  http.poll();
  EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace tovila
