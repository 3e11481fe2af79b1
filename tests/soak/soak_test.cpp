// Every window under a long random click sequence, checked after every action against
// its model; a second, shorter run goes through the offscreen window and compares the
// whole picture every few thousand actions. SOAK_SEED replays a failure; SOAK_SCALE
// lengthens the runs.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "tests/soak/soak.h"

namespace {

class Soak : public ::testing::TestWithParam<soak::Window> {
 protected:
  void RunAndReport(const soak::Settings& settings, bool rendered) {
    const auto start = std::chrono::steady_clock::now();
    const std::string failure = soak::Run(GetParam(), settings, rendered);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cout << GetParam().name << (rendered ? " rendered" : "") << ": " << settings.actions << " actions, seed "
              << settings.seed << ", " << took.count() << " s\n";
    EXPECT_EQ(failure, "");
  }
};

TEST_P(Soak, StateFollowsTheModelAfterEveryAction) { RunAndReport(soak::FromEnvironment(100'000, 0), false); }

TEST_P(Soak, PictureFollowsTheModel) { RunAndReport(soak::FromEnvironment(4'000, 2'000), true); }

INSTANTIATE_TEST_SUITE_P(Windows, Soak, ::testing::ValuesIn(soak::Windows()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
