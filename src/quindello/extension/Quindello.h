// The wrapper round the native extension. It makes the native context when it is first needed, and
// turns its statuses into events. While there is no context, every call tries again, and throws a
// `std::runtime_error` unless it has a default to give.
#pragma once

#include "engine/Dispatcher.h"
#include "quindello/extension/NativeContext.h"

namespace tovila::quindello::extension {

struct PackageManagerEvent : Event {
  static constexpr std::string_view PACKAGE_REMOVED = "packagemanager:packageremoved";

  std::optional<std::string> packageName;
};

struct ErrorEvent : Event {
  static constexpr std::string_view ERROR = "error";

  std::string text;
};

class Quindello {
 public:
  static constexpr const char* EXT_CONTEXT_ID = "com.quindello.Plugin";
  static constexpr const char* VERSION = "1.0.119";
  static constexpr const char* VERSION_DEFAULT = "0";
  static constexpr const char* IMPLEMENTATION_DEFAULT = "unknown";
  static constexpr const char* VENDOR = "vendor";

  explicit Quindello(ContextMaker makeContext) : makeContext_(std::move(makeContext)) {}
  Quindello(const Quindello&) = delete;
  Quindello& operator=(const Quindello&) = delete;

  void init() { service(); }
  // Forgets the context and the listeners.
  void dispose();

  bool isSupported() { return service().isSupported(); }
  static std::string version() { return VERSION; }
  std::string nativeVersion();
  std::string implementation();
  std::optional<std::string> uniqueId(const std::string& type = VENDOR);
  void addEventListener(std::string_view type, Life owner, Handler handler);

 private:
  NativeContext& service();
  void onStatus(const std::string& code, const std::string& level);

  ContextMaker makeContext_;
  std::unique_ptr<NativeContext> context_;
  Dispatcher events_;
};

}  // namespace tovila::quindello::extension
