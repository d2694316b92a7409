// The faults that a check of the game's data has found, each after the file and line at fault.
#pragma once

#include <set>
#include <source_location>
#include <string>

namespace tovila {

class Faults {
 public:
  void add(const std::string& place, const std::string& fault) {
    all_.insert(place + ": " + fault);
  }
  // For a row of a table in the code.
  void add(const std::source_location& row, const std::string& fault);
  // A `ContentError` already names its place, and those of the clips that led to it, which are
  // left out so that a fault is listed once however many screens show it. Any other is said to be
  // found in `context`.
  void add(const std::exception& error, const std::string& context = {});

  const std::set<std::string>& all() const { return all_; }

 private:
  std::set<std::string> all_;
};

// As "src/pages/cooking/recipes/trifle/Sponge.cpp:12".
std::string placeOf(const std::source_location& row);

}  // namespace tovila
