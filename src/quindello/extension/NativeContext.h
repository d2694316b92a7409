// The service's native extension, which each kind of device supplies. A call that fails throws a
// `std::runtime_error`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tovila::quindello::extension {

class NativeContext {
 public:
  virtual ~NativeContext() = default;

  virtual bool isSupported() = 0;
  virtual std::string version() = 0;
  virtual std::string implementation() = 0;
  virtual std::optional<std::string> deviceUniqueId(const std::string& type) = 0;
  // Asks for statuses with this code.
  virtual void addEventListener(const std::string& type) = 0;

  // The native side reports through this, between frames.
  std::function<void(const std::string& code, const std::string& level)> onStatus;
};

// Gives null where there is no extension of that id.
using ContextMaker = std::function<std::unique_ptr<NativeContext>(const std::string& id)>;

}  // namespace tovila::quindello::extension
