// The service's addresses, and the care that addresses need.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tovila::quindello {

struct Path {
  // Every request's address starts with this.
  std::string url() const { return "https://" + host + "/index.php?r="; }
  std::string icon(std::string_view fileName) const;
  // The game ships with a host that cannot exist.
  bool isPlaceholder() const { return host.ends_with(".invalid"); }

  std::string host;
};

// Leaves letters, digits, "-._~" and the characters of `kept` as they are.
std::string percentEncoded(std::string_view value, std::string_view kept = {});
bool hasScheme(const std::string& url, std::initializer_list<std::string_view> schemes);

}  // namespace tovila::quindello
