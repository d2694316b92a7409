/*
 * Checks the wrapper around the native side through its whole life: without a context, with one,
 * and after it is disposed. The factory given to it decides whether a context exists, and the test
 * keeps a plain pointer to the newest one so that it can send events as the native side would.
 */
#include <gmock/gmock.h>

#include "platform/headless/Headless.h"
#include "quindello/extension/DesktopContext.h"
#include "quindello/extension/Quindello.h"

namespace tovila::quindello::extension {
namespace {

TEST(Extension, GivesDefaultsUntilThereIsAContextAndForgetsItsListenersWhenDisposed) {
  Headless outside;
  bool present = false;
  NativeContext* native = nullptr;
  Quindello wrapper([&](const std::string&) {
    auto context = present ? std::make_unique<DesktopContext>(outside.platform) : nullptr;
    native = context.get();
    return context;
  });
  EXPECT_EQ(wrapper.nativeVersion() + ' ' + wrapper.implementation(), "0 unknown");
  // The version and the implementation have defaults, but this question has none and throws.
  EXPECT_THROW(wrapper.isSupported(), std::runtime_error);
  present = true;
  // The earlier failure isn't remembered: the factory is asked again and now gives a context.
  EXPECT_EQ(wrapper.nativeVersion() + ' ' + wrapper.implementation(), "1 desktop");

  const auto owner = std::make_shared<char>();
  std::vector<std::string> errors;
  wrapper.addEventListener(ErrorEvent::ERROR, owner, [&](Event& error) {
    errors.push_back(static_cast<ErrorEvent&>(error).text);
  });
  native->onStatus("extension:error", "heard");
  wrapper.dispose();
  // This call is needed for more than its result. It makes a new context after the disposal and so
  // renews `native`, which would otherwise point to the one that is gone.
  EXPECT_TRUE(wrapper.isSupported());
  native->onStatus("extension:error", "unheard");
  EXPECT_THAT(errors, testing::ElementsAre("heard"));
}

}  // namespace
}  // namespace tovila::quindello::extension
