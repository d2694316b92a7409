// A named set of keys and values that outlives the run. Every change is written at once, and all
// who open the same name see it. A corrupt store counts as empty. So does one that is there but
// cannot be read, which is left as it is: a later run may read it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/Files.h"

namespace tovila {

class Store {
 public:
  using Value = std::variant<std::int64_t, std::string>;

  Store(Files& files, const std::string& name);

  // A value of the other kind counts as absent.
  std::optional<std::int64_t> number(const std::string& key) const;
  std::optional<std::string> text(const std::string& key) const;
  // If the file cannot be written, or was not read, the value still holds for this run.
  void set(const std::string& key, Value value);
  // In one write, for values that make sense only together.
  void set(const std::map<std::string, Value>& values);
  void erase(const std::string& key);
  void clear();

 private:
  void save();

  Files& files_;
  std::string path_;
  std::map<std::string, Value> values_;
  bool unread_ = false;
};

class Stores {
 public:
  explicit Stores(Files& files) : files_(files) {}

  // Forgets what was read, as the end of a run does.
  void close() { open_.clear(); }
  Store& open(const std::string& name) {
    return open_.try_emplace(name, files_, name).first->second;
  }

 private:
  Files& files_;
  std::map<std::string, Store> open_;
};

}  // namespace tovila
