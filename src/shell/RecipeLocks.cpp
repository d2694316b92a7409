/*
 * Keeps a lock for recipes 7 and 8 as a number in the "levels" store, which every query reads
 * afresh.
 */
#include "shell/RecipeLocks.h"

namespace tovila {
namespace {

constexpr std::int64_t kUnlocked = 1;
constexpr std::int64_t kLocked = 2;
const std::map<int, std::string> kKeys = {{7, "modevar7loc"}, {8, "modevar8loc"}};

}  // namespace

RecipeLocks::RecipeLocks(Stores& stores) : sharedObj_(stores.open("levels")) {
  for (const auto& [recipe, key] : kKeys) {
    const auto state = sharedObj_.number(key);
    if (state != kUnlocked && state != kLocked) sharedObj_.set(key, kLocked);
  }
}

bool RecipeLocks::locked(int recipe) const {
  return kKeys.contains(recipe) && sharedObj_.number(kKeys.at(recipe)) == kLocked;
}

// A recipe without a key makes `at` throw std::out_of_range, whereas `locked` answers false for
// it.
void RecipeLocks::unlock(int recipe) { sharedObj_.set(kKeys.at(recipe), kUnlocked); }

}  // namespace tovila
