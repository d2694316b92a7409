// The client's key-value store, and the device id that it keeps there.
#pragma once

#include "quindello/Client.h"
#include "quindello/extension/Quindello.h"

namespace tovila::quindello {

class Data {
 public:
  explicit Data(Stores& stores) : store_(stores.open("QuinDello_data")) {}

  void save(const std::string& key, const std::optional<std::string>& value);
  std::optional<std::string> load(const std::string& key) const { return store_.text(key); }
  void clear() { store_.clear(); }

 private:
  Store& store_;
};

struct DeviceId {
  std::optional<std::string> udid;
  // No id was stored before.
  bool install = false;
};

// The stored id follows the extension's latest answer. Without an extension it stays as it is.
DeviceId readDeviceId(const Client& client, extension::Quindello& extension);

}  // namespace tovila::quindello
