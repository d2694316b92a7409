#include "quindello/utils/Data.h"

namespace tovila::quindello {

void Data::save(const std::string& key, const std::optional<std::string>& value) {
  if (value)
    store_.set(key, *value);
  else
    store_.erase(key);
}

DeviceId readDeviceId(const Client& client, extension::Quindello& extension) {
  constexpr const char* kKey = "UDID";
  Data data(client.platform.stores);
  DeviceId id{.udid = data.load(kKey)};
  id.install = !id.udid;
  try {
    if (id.install) {
      id.udid = extension.uniqueId();
      client.log("udid now : " + id.udid.value_or("null"));
      client.log("Quindello DEVICE ID: " + id.udid.value_or("null"));
      data.save(kKey, id.udid);
      client.log("Registered Device");
    }
    id.udid = extension.uniqueId();
    data.save(kKey, id.udid);
  } catch (const std::runtime_error& fault) {
    client.log(std::string("ERROR::") + fault.what());
  }
  return id;
}

}  // namespace tovila::quindello
