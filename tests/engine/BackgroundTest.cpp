#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "engine/Background.h"

namespace tovila {
namespace {

using namespace std::chrono_literals;

// The end of the test program waits as the game's does, before the libraries tear down at exit.
class BackgroundWorkAtTheEnd : public testing::Environment {
  void TearDown() override { awaitBackgroundWork(); }
};
const auto* const atTheEnd = testing::AddGlobalTestEnvironment(new BackgroundWorkAtTheEnd);

TEST(Background, TheEndWaitsForWorkNobodyTookAndForAllItHeld) {
  std::atomic<int> done = 0;
  auto held = std::make_shared<int>();
  const std::weak_ptr<int> watch = held;
  for (int i = 0; i < 3; ++i) {
    // Neither result is ever taken: the game drops a piece it no longer wants.
    (void)inBackground([&done, held] {
      std::this_thread::sleep_for(50ms);
      return ++done;
    });
    (void)inBackground([held]() -> int { throw std::runtime_error("no"); });
  }
  held.reset();
  awaitBackgroundWork();
  EXPECT_EQ(done, 3);
  EXPECT_TRUE(watch.expired()) << "a work still held what it was given";
}

TEST(Background, GivesItsResultOrItsFault) {
  auto result = inBackground([] { return 7; });
  auto fault = inBackground([]() -> int { throw std::runtime_error("no"); });
  EXPECT_EQ(result.get(), 7);
  EXPECT_THROW(fault.get(), std::runtime_error);
}

}  // namespace
}  // namespace tovila
