/*
 * Opens links in the player's default application and turns GIO's network signal into an event for
 * the game. The signal only sets a flag; `poll` runs the GLib main context once and then
 * dispatches, so listeners are called from `poll` and not inside a GLib callback. Until the first
 * call of `changes` there is no monitor, and `poll` does nothing.
 */
#include "platform/desktop/GioNetwork.h"

#include <gio/gio.h>

#include <utility>

namespace tovila {
namespace {

// The null ends the list for `g_strv_contains`.
constexpr const char* kLinkSchemes[] = {"https", "http", "market", "amzn", "itms-apps", nullptr};

void noteChange(GNetworkMonitor* /*monitor*/, gboolean /*available*/, gpointer changed) {
  *static_cast<bool*>(changed) = true;
}

}  // namespace

GioNetwork::~GioNetwork() {
  // The handler holds the address of `changed_`, and the default monitor can outlive this object.
  if (monitor_) g_signal_handlers_disconnect_by_data(monitor_, &changed_);
}

bool GioNetwork::openLink(const std::string& url) {
  const char* scheme = g_uri_peek_scheme(url.c_str());
  if (!scheme || !g_strv_contains(kLinkSchemes, scheme)) {
    log_.write("Not a web or store address: " + url);
    return false;
  }
  g_autoptr(GError) error = nullptr;
  if (g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) return true;
  log_.write("Cannot open " + url + ": " + error->message);
  return false;
}

Dispatcher& GioNetwork::changes() {
  if (!monitor_) {
    monitor_ = g_network_monitor_get_default();
    g_signal_connect(monitor_, "network-changed", G_CALLBACK(noteChange), &changed_);
  }
  return changes_;
}

void GioNetwork::poll() {
  if (!monitor_) return;
  g_main_context_iteration(nullptr, FALSE);
  // Several signals since the last poll give one event. The flag is cleared first, so a change
  // noted during the dispatch waits for the next poll.
  if (std::exchange(changed_, false)) changes_.dispatch(kChanged);
}

}  // namespace tovila
