/*
 * Runs requests through one libcurl multi handle and reports their results from `poll`. `send`
 * checks the address, then either starts a transfer or marks it as ended with the reason. `poll`
 * drives libcurl, notes which transfers have ended and hands each response to its callback. A
 * transfer stays in `transfers_` under its id until it is reported or cancelled.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <glib.h>

#include <utility>
#include <vector>

namespace tovila {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kConnectTimeoutMs = 10'000;

// Turns a space into %20, for example, but keeps the delimiters and the percent sign, so that an
// address already escaped is not escaped twice.
std::string escapeStrayBytes(const std::string& url) {
  g_autofree char* escaped = g_uri_escape_string(
      url.c_str(),
      G_URI_RESERVED_CHARS_GENERIC_DELIMITERS G_URI_RESERVED_CHARS_SUBCOMPONENT_DELIMITERS "%",
      FALSE);
  return escaped;
}

// Why the address is not worth trying; empty if it is.
std::string refusal(const std::string& url, bool mayBePlain) {
  // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): flags are made to be combined
  const auto flags = static_cast<GUriFlags>(G_URI_FLAGS_PARSE_RELAXED | G_URI_FLAGS_ENCODED);
  g_autoptr(GUri) uri = g_uri_parse(url.c_str(), flags, nullptr);
  // An address that cannot be parsed or has no host gets an empty scheme, so it is refused before
  // the host is used below.
  const std::string_view scheme = uri && g_uri_get_host(uri) ? g_uri_get_scheme(uri) : "";
  if (scheme != "https" && !(mayBePlain && scheme == "http")) return "not an HTTPS address";
  // In lower case, so that the suffix is found however the host is written. The second suffix
  // allows for the dot that may end a full host name.
  g_autofree char* host = g_ascii_strdown(g_uri_get_host(uri), -1);
  const bool invalid = g_str_has_suffix(host, ".invalid") || g_str_has_suffix(host, ".invalid.");
  return invalid ? "no host is set up" : "";
}

// The system's bundle would be read whole for every connection, which takes longer than a frame.
// From the system's folder, which holds the same certificates, only the one needed is read.
void chooseCertificates(CURL* easy, const std::string& caFile) {
  const char* folder = nullptr;
  curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder);
  // A `caFile` takes the place of the bundle. Without one, the null switches the bundle off, but
  // only if libcurl knows a folder to use instead; otherwise its default stays.
  if (!caFile.empty() || folder)
    curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.empty() ? nullptr : caFile.c_str());
}

}  // namespace

// The global set-up has to come before the multi handle is made, and the global clean-up after it
// is gone.
struct CurlHttp::Library {
  Library() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi = nullptr;
};

// One request, from `send` to its callback. A refused one never gets an easy handle, so its
// destructor has nothing to detach. libcurl holds a pointer to the transfer, which therefore must
// not be copied or moved.
struct CurlHttp::Transfer {
  Transfer(Callback callback, std::size_t limit) : done(std::move(callback)), maxBytes(limit) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (!easy) return;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }

  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Taking fewer bytes than were offered makes libcurl stop with CURLE_WRITE_ERROR, which `end`
    // reports as too long. With a limit of 100 and 90 bytes held, a piece of 10 still fits and one
    // of 11 is refused whole.
    if (transfer.response.body.size() + count > transfer.maxBytes) return 0;
    transfer.response.body.append(bytes, count);
    return count;
  }

  // Only marks the transfer. The callback waits for `poll`, so it does not run inside `send`, even
  // for a refused address.
  void end(std::string error) {
    ended = true;
    response.error = std::move(error);
    if (!response.ok()) response.body.clear();
  }

  void end(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (code == CURLE_WRITE_ERROR) {
      end("the answer is too long");
    } else if (code != CURLE_OK) {
      end(curl_easy_strerror(code));
    } else {
      // The whole-number division accepts 200 to 299. A 404 gives 4, and the error "status 404".
      end(status / 100 == 2 ? "" : "status " + std::to_string(status));
    }
  }

  Callback done;
  std::size_t maxBytes;
  HttpResponse response;
  bool ended = false;
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
};

CurlHttp::CurlHttp(std::string caFile, std::chrono::milliseconds timeout)
    : caFile_(std::move(caFile)), timeout_(timeout) {}

// Members are destroyed in reverse order, so the transfers go first and can still detach from the
// multi handle that `library_` owns.
CurlHttp::~CurlHttp() = default;

Http::Id CurlHttp::send(const HttpRequest& request, Callback done) {
  auto transfer = std::make_unique<Transfer>(std::move(done), request.maxBytes);
  const std::string url = escapeStrayBytes(request.url);
  if (std::string why = refusal(url, request.mayBePlain); why.empty()) {
    start(*transfer, url, request);
  } else {
    transfer->end(std::move(why));
  }
  // A refused request gets an id too, and its failure arrives by callback like any other. The
  // first id is 1.
  transfers_[++lastId_] = std::move(transfer);
  return lastId_;
}

void CurlHttp::start(Transfer& transfer, const std::string& url, const HttpRequest& request) {
  if (!library_) library_ = std::make_unique<Library>();
  transfer.multi = library_->multi;
  CURL* easy = transfer.easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, request.mayBePlain ? "http,https" : "https");
  // A redirect has to lead to HTTPS even where the first address may be plain HTTP.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Otherwise dropping a transfer waits for its name look-up, in the middle of a frame.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  // Lets `collectEnded` get from an easy handle back to its transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  chooseCertificates(easy, caFile_);
  // This also makes the request a POST. libcurl takes a copy, as the transfer goes on after `send`
  // has returned.
  if (request.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
  if (const CURLMcode code = curl_multi_add_handle(transfer.multi, easy); code != CURLM_OK) {
    transfer.end(curl_multi_strerror(code));
  }
}

// Destroying the transfer detaches it from libcurl, and its callback is not called. An unknown id
// does nothing.
void CurlHttp::cancel(Id id) { transfers_.erase(id); }

void CurlHttp::collectEnded() {
  int count = 0;
  curl_multi_perform(library_->multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(library_->multi, &count)) {
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<Transfer*>(transfer)->end(message->data.result);
  }
}

void CurlHttp::poll() {
  if (transfers_.empty()) return;
  // There is no library yet if every request so far was refused, but those still have to be
  // reported.
  if (library_) collectEnded();

  // A callback may send and cancel, so each transfer is looked up again when its turn comes.
  std::vector<Id> ended;
  for (const auto& [id, transfer] : transfers_) {
    if (transfer->ended) ended.push_back(id);
  }
  for (const Id id : ended) {
    // Taken out of the map first, the transfer outlives its callback even if that cancels the same
    // id. One that an earlier callback cancelled gives an empty node and is skipped.
    if (const auto node = transfers_.extract(id)) node.mapped()->done(node.mapped()->response);
  }
}

}  // namespace tovila
