// Stands in for the native extension on a desktop. Its device id is a random one, made once and
// kept, that says nothing about the machine; and no packages are ever removed.
#pragma once

#include "platform/Platform.h"
#include "quindello/extension/NativeContext.h"

namespace tovila::quindello::extension {

class DesktopContext : public NativeContext {
 public:
  static ContextMaker maker(Platform& platform);

  explicit DesktopContext(Platform& platform) : platform_(platform) {}

  bool isSupported() override { return true; }
  std::string version() override { return "1"; }
  std::string implementation() override { return "desktop"; }
  std::optional<std::string> deviceUniqueId(const std::string& type) override;
  void addEventListener(const std::string& /*type*/) override {}

 private:
  Platform& platform_;
};

}  // namespace tovila::quindello::extension
