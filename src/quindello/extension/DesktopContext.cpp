#include "quindello/extension/DesktopContext.h"

namespace tovila::quindello::extension {

ContextMaker DesktopContext::maker(Platform& platform) {
  return [&platform](const std::string&) { return std::make_unique<DesktopContext>(platform); };
}

std::optional<std::string> DesktopContext::deviceUniqueId(const std::string& type) {
  Store& store = platform_.stores.open("deviceIds");
  if (!store.text(type)) {
    std::string id(32, '0');
    for (char& digit : id) digit = "0123456789abcdef"[platform_.random() % 16];
    store.set(type, id);
  }
  return store.text(type);
}

}  // namespace tovila::quindello::extension
