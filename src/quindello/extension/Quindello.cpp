#include "quindello/extension/Quindello.h"

#include <nlohmann/json.hpp>

namespace tovila::quindello::extension {

NativeContext& Quindello::service() {
  if (context_) return *context_;
  context_ = makeContext_(EXT_CONTEXT_ID);
  if (!context_) throw std::runtime_error("The native extension context could not be created");
  context_->onStatus = std::bind_front(&Quindello::onStatus, this);
  return *context_;
}

void Quindello::dispose() {
  context_.reset();
  events_ = {};
}

std::string Quindello::nativeVersion() try {
  return service().version();
} catch (const std::runtime_error&) {
  return VERSION_DEFAULT;
}

std::string Quindello::implementation() try {
  return service().implementation();
} catch (const std::runtime_error&) {
  return IMPLEMENTATION_DEFAULT;
}

std::optional<std::string> Quindello::uniqueId(const std::string& type) {
  return service().deviceUniqueId(type);
}

void Quindello::addEventListener(std::string_view type, Life owner, Handler handler) {
  NativeContext& native = service();
  events_.addListener(type, std::move(owner), {}, std::move(handler), 0);
  if (type != PackageManagerEvent::PACKAGE_REMOVED) return;
  try {
    native.addEventListener(std::string(type));
  } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch): removals go unreported
  }
}

void Quindello::onStatus(const std::string& code, const std::string& level) {
  if (code == "extension:error") {
    ErrorEvent error{{.type = ErrorEvent::ERROR}, level};
    events_.dispatch(error);
  } else if (code == PackageManagerEvent::PACKAGE_REMOVED) {
    const auto status = nlohmann::json::parse(level, nullptr, false);
    if (!status.is_object()) return;
    PackageManagerEvent removed{{.type = PackageManagerEvent::PACKAGE_REMOVED}};
    if (const auto name = status.find("packageName"); name != status.end() && name->is_string())
      removed.packageName = name->get<std::string>();
    events_.dispatch(removed);
  }
}

}  // namespace tovila::quindello::extension
