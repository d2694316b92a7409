/*
 * Keeps a store's values in a map and mirrors them to one JSON file. The constructor fills the map
 * from the file, lookups use the map alone, and changes go through `save`, which rewrites the
 * whole file.
 */
#include "platform/Store.h"

#include <glib.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tovila {
namespace {

using Json = nlohmann::json;

// Escaping turns a slash into %2F, so the name "a/b" gives stores/a%2Fb.json, a single file in
// that folder.
std::string pathOf(const std::string& name) {
  gchar* escaped = g_uri_escape_string(name.c_str(), nullptr, FALSE);
  std::string path = std::string("stores/") + escaped + ".json";
  g_free(escaped);
  return path;
}

template <class Kind>
std::optional<Kind> valueOf(const std::map<std::string, Store::Value>& values,
                            const std::string& key) {
  const auto found = values.find(key);
  const Kind* value = found == values.end() ? nullptr : std::get_if<Kind>(&found->second);
  return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

Store::Store(Files& files, const std::string& name) : files_(files), path_(pathOf(name)) {
  const auto bytes = files.read(Folder::Storage, path_);
  if (!bytes) {
    // Set only if the file exists yet gave no bytes, so that a new store can still be saved.
    unread_ = files.exists(Folder::Storage, path_);
    return;
  }
  // Without exceptions, malformed text gives a discarded value, which is no object.
  const Json json = Json::parse(*bytes, nullptr, false);
  if (!json.is_object()) return;
  for (const auto& [key, value] : json.items()) {
    if (value.is_number_integer()) values_[key] = value.get<std::int64_t>();
    if (value.is_string()) values_[key] = value.get<std::string>();
  }
}

std::optional<std::int64_t> Store::number(const std::string& key) const {
  return valueOf<std::int64_t>(values_, key);
}

std::optional<std::string> Store::text(const std::string& key) const {
  return valueOf<std::string>(values_, key);
}

void Store::set(const std::string& key, Value value) { set({{key, std::move(value)}}); }

void Store::set(const std::map<std::string, Value>& values) {
  // Both maps are sorted by key, as `includes` requires. It compares whole pairs, so a known key
  // with a new value still gets written.
  if (std::ranges::includes(values_, values)) return;
  for (const auto& [key, value] : values) values_[key] = value;
  save();
}

void Store::erase(const std::string& key) {
  if (values_.erase(key) > 0) save();
}

void Store::clear() {
  values_.clear();
  save();
}

void Store::save() {
  if (unread_) return;
  Json json = Json::object();
  for (const auto& entry : values_)
    std::visit([&](const auto& held) { json[entry.first] = held; }, entry.second);
  // Text that is not valid UTF-8 gets replacement characters, where `dump` would otherwise throw.
  files_.write(Folder::Storage, path_,
               json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

}  // namespace tovila
