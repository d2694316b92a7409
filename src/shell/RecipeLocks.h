// Which recipes wait for a rewarded video. An unlock lasts from one run to the next.
#pragma once

#include "platform/Store.h"

namespace tovila {

class RecipeLocks {
 public:
  // A recipe about which the store says nothing sensible starts locked.
  explicit RecipeLocks(Stores& stores);

  bool locked(int recipe) const;
  void unlock(int recipe);

 private:
  Store& sharedObj_;
};

}  // namespace tovila
