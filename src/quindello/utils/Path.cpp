/*
 * Builds the service's web addresses, escaping names that go into them, and tests an address's
 * scheme.
 */
#include "quindello/utils/Path.h"

#include <glib.h>

#include <algorithm>

namespace tovila::quindello {

std::string Path::icon(std::string_view fileName) const {
  // Slashes stay, so a name may hold folders: "a b/c.png" ends up as "a%20b/c.png".
  return "https://" + host + "/images/uploads/" + percentEncoded(fileName, "/");
}

std::string percentEncoded(std::string_view value, std::string_view kept) {
  if (value.empty()) return {};
  g_autofree char* encoded = g_uri_escape_bytes(reinterpret_cast<const guint8*>(value.data()),
                                                value.size(), std::string(kept).c_str());
  return encoded;
}

bool hasScheme(const std::string& url, std::initializer_list<std::string_view> schemes) {
  const char* scheme = g_uri_peek_scheme(url.c_str());
  // The scheme is null for text without one, and comes in lower case, so `schemes` must be too.
  return scheme && std::ranges::find(schemes, scheme) != schemes.end();
}

}  // namespace tovila::quindello
