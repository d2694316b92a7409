/*
 * Starts the parts of the client, sends the first request for authorisation and spreads its answer
 * over the banner, the list of games and the service's identity. Two Pace values hold requests
 * back: a request sets its own to Wait, and a timer or an answer moves it on. Answers are applied
 * step by step, and a bad one throws, so whatever was applied before that point stays. The start
 * must come first, because the list window does not exist until then.
 */
#include "quindello/QuinDello.h"

#include "quindello/BannerClip.h"
#include "quindello/construct/Banner.h"
#include "quindello/extension/DesktopContext.h"
#include "quindello/moregames/MoreGamesApp.h"
#include "quindello/utils/Data.h"
#include "quindello/utils/StorageInstalledGames.h"
#include "quindello/utils/TextFiles.h"

namespace tovila {

using namespace quindello;

namespace {

constexpr Millis kAuthPause = 6000ms;
constexpr Millis kListPause = 1500ms;

std::string makeMoreGamesAppList(const MoreGamesSet& set) {
  std::vector<std::string> pairs;
  pairs.reserve(set.games.size());
  for (const GameInfo& game : set.games) pairs.push_back(game.key());
  return joinList(pairs);
}

}  // namespace

// The order of the members matters: the banner is built from the service and the pictures, so both
// stand before it and are destroyed after it. The list window is optional because it needs the
// key, which comes only with the start.
struct QuinDello::Parts {
  Parts(QuinDello& facade, Client& client, extension::ContextMaker makeContext)
      : extension(std::move(makeContext)),
        service(client),
        pictures(client.stage),
        banner({client, service, pictures}),
        bannerClips(facade, client) {}

  extension::Quindello extension;
  Service service;
  Pictures pictures;
  Banner banner;
  Quindello bannerClips;
  std::optional<MoreGamesApp> moreGamesApp;
};

QuinDello::QuinDello(Platform& platform, Stage& stage, Library& library,
                     extension::ContextMaker makeContext)
    : client_{.platform = platform, .stage = stage, .library = library}, scope_(stage) {
  if (!makeContext) makeContext = extension::DesktopContext::maker(platform);
  parts_ = std::make_unique<Parts>(*this, client_, std::move(makeContext));
}

// Defined here, where Parts is complete, as the unique_ptr needs it to be for the deletion.
QuinDello::~QuinDello() = default;

void QuinDello::init(const std::string& key, int bannerVersion, int bannerAlign) {
  initData_ = {key, bannerVersion, bannerAlign};
  initByEvent();
}

void QuinDello::initByEvent() {
  // Once the client is started, init() only remembers new data; initWithData() is the call that
  // applies it.
  if (!inited_) initWithData(initData_.key, initData_.bannerVersion, initData_.bannerAlign);
}

void QuinDello::initWithData(const std::string& key, int bannerVersion, int bannerAlign) {
  parts_->banner.version = bannerVersion;
  parts_->banner.align = bannerAlign;
  parts_->banner.forgetLayout();
  parts_->service.identity.key = key;
  if (inited_) return client_.log("already initiated");

  client_.log("\t\t+++INIT [v1.13]");
  // Set before the rest of the start, so a repeated call ends at the check above and adds no
  // second set of listeners.
  inited_ = true;
  parts_->moreGamesApp.emplace(client_, parts_->pictures, key,
                               std::bind_front(&QuinDello::moreAppSendClick, this));
  // Games that the window holds from its construction can be shown before the service has
  // answered.
  moreGamesEnable_ = parts_->moreGamesApp->size() > 0;
  getAuthHnd();
  listen();
  pauseListRequests();
}

void QuinDello::listen() {
  // Watching the network is slow to start, and of no use without a service to ask.
  if (!parts_->service.path().isPlaceholder()) {
    scope_.listen(client_.platform.network.changes(), Network::kChanged,
                  [this](Event&) { hndNewWork(); });
  }
  // A native extension that fails to start costs only the news of removed packages; the focus and
  // key listeners below are still added.
  try {
    parts_->extension.init();
    parts_->extension.addEventListener(extension::PackageManagerEvent::PACKAGE_REMOVED,
                                       scope_.life(),
                                       std::bind_front(&QuinDello::packageRemovedHandler, this));
  } catch (const std::runtime_error& fault) {
    client_.log(std::string("ERROR::") + fault.what());
  }
  const auto noteFocus = [this](Event& focus) {
    client_.appDeactivatedNow = focus.type == event::kDeactivate;
  };
  scope_.listen(client_.stage, event::kDeactivate, noteFocus, kPriority);
  scope_.listen(client_.stage, event::kActivate, noteFocus, kPriority);
  scope_.listen(
      client_.stage, event::kKeyDown, [this](Event& key) { onKey(key); }, kPriority);
}

void QuinDello::hndNewWork() {
  if (!parts_->service.identity.key.empty()) getAuthHnd();
  client_.debugLog("[NTWORK EVENT]:");
}

void QuinDello::onKey(Event& key) {
  // Back loses its default action whether or not a list is open. The key is kept from later
  // listeners only if it closed the list.
  if (key.key == Key::Back) key.preventDefault();
  if ((key.key == Key::Back || key.key == Key::Menu) && closeList()) key.stopImmediatePropagation();
}

void QuinDello::packageRemovedHandler(Event& event) {
  const auto& name = static_cast<extension::PackageManagerEvent&>(event).packageName;
  client_.debugLog("PackageRemoveHandler() :: " + std::string(event.type) +
                   " :: " + name.value_or("null"));
  parts_->service.packageRemove(name);
}

void QuinDello::getAuthHnd() {
  // Calls at 0 and 4 seconds send one request, and a call at 7 seconds sends another. The timer
  // frees the next request whether or not an answer came, so a change of network can renew the
  // authorisation.
  if (getAuthLoaded_ != Pace::MaySend) return;
  getAuthLoaded_ = Pace::Wait;
  scope_.after(kAuthPause, [this] { getAuthLoaded_ = Pace::MaySend; });

  Identity& identity = parts_->service.identity;
  const DeviceId device = readDeviceId(client_, parts_->extension);
  identity.udid = device.udid;
  parts_->service.getAuth(device.install, std::bind_front(&QuinDello::takeAuthAnswer, this));
  if (identity.udid && !identity.installedGames) {
    // A start made directly through initWithData() leaves initData_ without a key, and then the
    // identity's key is used.
    const std::string& key = initData_.key.empty() ? identity.key : initData_.key;
    identity.installedGames = StorageInstalledGames(client_, key).istalledGames();
  }
}

void QuinDello::takeAuthAnswer(const std::string& text) {
  // A second answer that arrives before the pause has run out is dropped.
  if (std::exchange(getAuthLoaded_, Pace::Answered) == Pace::Answered) return;
  client_.debugLog(" [++++++++ANSWER  FROM  SERVER]:getAuth: ");
  const auto answer = readAuthAnswer(text);
  if (!answer) throw badAnswer("getAuth", text);
  parts_->service.identity.master_id = answer->master_id;
  if (!answer->success) throw BadAnswer("Cant't load the QuinDello API. Put a correct game key.");

  Banner& banner = parts_->banner;
  banner.makeBackgrounds(*answer);
  // Unusable banners end the work here, and the list of games keeps its former state.
  if (!answer->banners) throw badAnswer("getAuth", "no usable \"banners\"");
  banner.prepare(*answer->banners);

  // This answer brings the list as well, so a separate request for it is no longer needed.
  moreGameListloaded_ = Pace::Answered;
  if (!answer->moreapps) throw badAnswer("getAuth", "no usable \"moreapps\"");
  parts_->moreGamesApp->newGamesListFromServer(*answer->moreapps);
  moreGamesEnable_ = answer->moreapps->total > 0;
  if (moreGamesEnable_)
    moreGamesAppList_ = makeMoreGamesAppList(*answer->moreapps);
  else
    closeList();

  // 0 stands for a value the service did not give, and leaves the one set at the start.
  if (answer->banner_version != 0) banner.version = answer->banner_version;
  if (answer->banner_align != 0) banner.align = answer->banner_align;
}

void QuinDello::pauseListRequests() {
  moreGameListloaded_ = Pace::Wait;
  scope_.after(kListPause, [this] {
    // The timer may run out after an answer has come, and must not open the way for another
    // request then.
    if (moreGameListloaded_ != Pace::Answered) moreGameListloaded_ = Pace::MaySend;
  });
}

void QuinDello::loadListForMoreGamesApp() {
  if (moreGameListloaded_ != Pace::MaySend) return;
  pauseListRequests();
  parts_->service.getMoreApps(std::bind_front(&QuinDello::takeListAnswer, this));
}

void QuinDello::takeListAnswer(const std::string& text) {
  // Set before the text is read, so even an unreadable answer ends the asking.
  moreGameListloaded_ = Pace::Answered;
  const auto set = readMoreGamesSet(text);
  if (!set) throw badAnswer("getMoreApps", text);
  moreGamesAppList_ = makeMoreGamesAppList(*set);
  parts_->moreGamesApp->newGamesListFromServer(*set);
}

void QuinDello::showMoreGamesApp(const Node& host) {
  // The answer comes through a callback, so the window need not wait for it and can open with the
  // games it already has.
  loadListForMoreGamesApp();
  if (!moreGamesEnable_ || !host.stage()) return;
  parts_->moreGamesApp->show(*host.stage());
  parts_->service.moreAppSendImpressions(moreGamesAppList_);
}

void QuinDello::moreAppSendClick(const GameInfo& game) {
  client_.dispatcher.dispatch(MOREAPPS_CLICKED);
  client_.openStore(game.market_url);
  // The click is reported whether or not the store page opened.
  parts_->service.moreAppSendClick(game);
}

bool QuinDello::closeList() { return parts_->moreGamesApp && parts_->moreGamesApp->hide(); }

void QuinDello::show(const BannerLayout& layout, Node& host) {
  // Replacing a banner goes through hide(), so an open list is closed too; without a banner the
  // list is left alone.
  if (parts_->banner.built()) hide();
  parts_->banner.show(layout, host);
}

bool QuinDello::hide() {
  closeList();
  parts_->banner.hide();
  return false;
}

Quindello& QuinDello::bannerClips() const { return parts_->bannerClips; }

}  // namespace tovila
