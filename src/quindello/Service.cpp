#include "quindello/Service.h"

#include "quindello/utils/TextFiles.h"

namespace tovila::quindello {
namespace {

// Room for hundreds of games, and little enough to be read within a frame.
constexpr std::size_t kLongestAnswer = std::size_t{128} << 10;
constexpr std::size_t kLongestQuote = 500;

std::string field(const char* name, const std::optional<std::string>& value,
                  std::string_view kept = {}) {
  return std::string("&") + name + '=' + percentEncoded(value.value_or("null"), kept);
}

std::string field(const char* name, int value) { return field(name, std::to_string(value)); }

std::string listField(const char* name, const std::optional<std::string>& value) {
  return field(name, value, ",");
}

}  // namespace

BadAnswer badAnswer(const std::string& request, const std::string& text) {
  return BadAnswer("QuinDello." + request + ": " + text.substr(0, kLongestQuote));
}

Service::Service(Client& client)
    : client_(client),
      path_{client.platform.settings.text("serviceHost")},
      http_(client.platform.http) {}

void Service::get(const std::string& route, Reader read) {
  http_.send({.url = path_.url() + route, .maxBytes = kLongestAnswer},
             [this, read = std::move(read)](const HttpResponse& response) {
               if (!response.ok()) return client_.log(response.error);
               try {
                 if (read) read(response.body);
               } catch (const BadAnswer& fault) {
                 client_.log(fault.what());
               }
             });
}

std::string Service::installedGames() const {
  return listField("installed_games", identity.udid ? identity.installedGames : std::nullopt);
}

std::string Service::reporter() const {
  return field("master_id", identity.master_id) + field("device_id", identity.udid);
}

void Service::getAuth(bool install, Reader read) {
  get("getAuth/index" + field("key", identity.key) + field("install", install ? "true" : "false") +
          field("udid", identity.udid) + field("instantiate", "true") + installedGames(),
      std::move(read));
}

void Service::getMoreApps(Reader read) {
  get("campaign/viewMoreapps" + field("key", identity.key) + installedGames(), std::move(read));
}

void Service::getCampaign(Reader read) {
  get("campaign/view" + field("key", identity.key) + installedGames(), std::move(read));
}

void Service::moreAppSendClick(const GameInfo& game) {
  get("sendData/moreappsClick" + field("id_campaign", game.campaign_id) +
      field("game_id", game.id_game) + reporter());
}

void Service::moreAppSendImpressions(const std::string& pairs) {
  get("sendData/moreappsImpression" + listField("id_campaigns", pairs) + reporter());
}

void Service::impressionBannerV1(const BannerSet& set) {
  std::vector<std::string> pairs;
  pairs.reserve(set.total);
  for (std::size_t i = 0; i < set.total; ++i) pairs.push_back(set.games[i].pair());
  get("sendData/impression" + listField("id_campaigns", joinList(pairs)) + reporter(),
      [this](const std::string& text) {
        client_.log("Impression: " + text.substr(0, kLongestQuote));
      });
}

void Service::impressionBannerV2(const BannerGame& game) {
  const std::string route = "sendData/impression" +
                            field("id_campaign", toInteger(game.campaign_id)) + reporter() +
                            field("game_id", toInteger(game.game_id));
  client_.log("\t\t[banner Impression GAME_ID]:" + game.pair());
  client_.log("\t\t[banner Impression url]:" + path_.url() + route);
  get(route);
}

void Service::bannerClick(const BannerGame& game, const Identity& who) {
  const std::string form = field("id_game", game.game_id) + field("device_id", who.udid) +
                           field("creative_id", toInteger(game.campaign_id)) +
                           field("master_id", who.master_id);
  http_.send(
      {.url = path_.url() + "sendData/click", .form = form.substr(1), .maxBytes = kLongestAnswer},
      [this](const HttpResponse& response) {
        if (!response.ok()) client_.platform.log.write(response.error);
      });
}

void Service::packageRemove(const std::optional<std::string>& packageName) {
  http_.send({.url = path_.url() + "sendData/packageRemove" + field("package_id", packageName),
              .maxBytes = kLongestAnswer});
}

}  // namespace tovila::quindello
