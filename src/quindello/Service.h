// Every request that the client sends to the publisher's service. Nothing is retried here.
#pragma once

#include "platform/Http.h"
#include "quindello/Client.h"
#include "quindello/Records.h"
#include "quindello/utils/Path.h"

namespace tovila::quindello {

// Who is asking, as far as it is known yet. What is missing is sent as "null".
struct Identity {
  std::string key;
  std::optional<std::string> udid;
  std::optional<std::string> installedGames;
  // The service's number for this installation.
  int master_id = 0;
};

class Service {
 public:
  // Takes the text of an answer, and may throw a `BadAnswer`.
  using Reader = std::function<void(const std::string&)>;

  explicit Service(Client& client);

  const Path& path() const { return path_; }

  void getAuth(bool install, Reader read);
  void getMoreApps(Reader read);
  void getCampaign(Reader read);

  void moreAppSendClick(const GameInfo& game);
  void moreAppSendImpressions(const std::string& pairs);
  void impressionBannerV1(const BannerSet& set);
  void impressionBannerV2(const BannerGame& game);
  // `who` is the identity that the thumb was made with.
  void bannerClick(const BannerGame& game, const Identity& who);
  void packageRemove(const std::optional<std::string>& packageName);

  Identity identity;

 private:
  void get(const std::string& route, Reader read = {});
  std::string installedGames() const;
  std::string reporter() const;

  Client& client_;
  Path path_;
  HttpClient http_;
};

// The error for an answer that cannot be used, with as much of it as suits a log.
BadAnswer badAnswer(const std::string& request, const std::string& text);

}  // namespace tovila::quindello
