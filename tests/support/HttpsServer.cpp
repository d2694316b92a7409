/*
 * Runs a TLS server on the loopback address, under a self-signed certificate made at construction,
 * and keeps a record of what it is asked. The constructor saves that certificate as a PEM file for
 * clients, sends GET and POST requests through `State::answer`, and returns once the listening
 * thread is running; the destructor stops and joins that thread. Tests and server threads share
 * the handlers and the recorded requests, so one mutex guards both.
 */
#include "support/HttpsServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "support/Workshop.h"

namespace tovila {
namespace {

using namespace std::chrono_literals;
using PrivateKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr const char* kAddress = "127.0.0.1";

Certificate selfSigned(EVP_PKEY* key) {
  Certificate certificate(X509_new(), X509_free);
  X509* x509 = certificate.get();
  X509_set_version(x509, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
  // Valid from an hour ago, so that a slightly slow clock does not reject it, until seven days
  // from now.
  X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x509), 7L * 24 * 3600);
  X509_set_pubkey(x509, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(kAddress), -1, -1, 0);
  // Issuer and subject must be equal for a self-signed certificate, so the subject is filled in
  // first.
  X509_set_issuer_name(x509, X509_get_subject_name(x509));
  // Clients check an IP address against this list of names, so it must agree with `kAddress`.
  X509_EXTENSION* names =
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  X509_add_ext(x509, names, -1);
  X509_EXTENSION_free(names);
  // The signature covers what is set above, so it comes last.
  X509_sign(x509, key, EVP_sha256());
  return certificate;
}

}  // namespace

struct HttpsServer::State {
  Answer answer(const Request& request) {
    Handler handler = [](const Request&) { return Answer{"", 404}; };
    {
      const std::scoped_lock lock(mutex);
      requests.push_back(request);
      // Of the prefixes of one target, the longest sorts last.
      for (const auto& [prefix, candidate] : handlers) {
        if (request.target.starts_with(prefix)) handler = candidate;
      }
    }
    // Called on a copy and after the lock is gone, so that a handler may itself call `on` or
    // `requests` without a deadlock.
    return handler(request);
  }

  TemporaryFolder folder;
  // Members are made in this order: the certificate needs the key, the server needs both, and the
  // port comes from binding the server.
  PrivateKey key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  Certificate certificate = selfSigned(key.get());
  httplib::SSLServer server{certificate.get(), key.get()};
  int port = server.bind_to_any_port(kAddress);
  std::mutex mutex;
  std::map<std::string, Handler> handlers;
  std::vector<Request> requests;
  std::thread thread;
};

HttpsServer::HttpsServer() : state_(std::make_unique<State>()) {
  if (state_->port < 0) throw std::runtime_error("the test server found no port");
  BIO* file = BIO_new_file(caFile().c_str(), "w");
  PEM_write_bio_X509(file, state_->certificate.get());
  BIO_free(file);

  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    const Answer answer = state_->answer({request.method, request.target, request.body});
    response.status = answer.status;
    response.body = answer.body;
    response.headers.insert(answer.headers.begin(), answer.headers.end());
  };
  state_->server.Get(".*", serve).Post(".*", serve);
  // An idle connection would hold up the end of the test.
  state_->server.set_keep_alive_max_count(1);
  // The port is already bound, so this thread has only to accept connections. Waiting for it here
  // means that `stop` finds a running server even if the test ends at once.
  state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
  while (!state_->server.is_running()) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
  state_->server.stop();
  state_->thread.join();
}

void HttpsServer::on(const std::string& prefix, Handler handler) {
  const std::scoped_lock lock(state_->mutex);
  state_->handlers[prefix] = std::move(handler);
}

void HttpsServer::on(const std::string& prefix, Answer answer) {
  on(prefix, Handler([answer = std::move(answer)](const Request&) { return answer; }));
}

std::string HttpsServer::host() const {
  return std::string(kAddress) + ":" + std::to_string(state_->port);
}

std::string HttpsServer::url(const std::string& target) const {
  return "https://" + host() + target;
}

std::filesystem::path HttpsServer::caFile() const { return state_->folder.path() / "ca.pem"; }

std::vector<HttpsServer::Request> HttpsServer::requests() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

bool pollUntil(Http& http, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  for (http.poll(); !done(); http.poll()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace tovila
