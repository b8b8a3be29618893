#include <gtest/gtest.h>

#include "tests/support/fake_window.hpp"
#include "tests/support/scenarios.hpp"

// Every scenario of the shared table through Form1 as its description says it behaves, without a
// window: the table itself, its keys and its results, checked once before each window runs it.
namespace varnok::testing {
namespace {

class ScenarioTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(ScenarioTest, RunsAsTheTableSays) {
  FakeWindow window(GetParam().separator);
  const std::vector<std::string> differences = runScenario(GetParam(), window);
  EXPECT_TRUE(differences.empty()) << joined(differences);
}

INSTANTIATE_TEST_SUITE_P(EveryScenario, ScenarioTest, ::testing::ValuesIn(scenarios()),
                         [](const auto& info) { return identifier(info.param); });

// The table holds what every window must show: every exit, the keys, the runs and the start.
TEST(ScenarioTableTest, CoversTheExitsTheKeysAndTheCompletedRuns) {
  int exits = 0;
  int keys = 0;
  int messagesByKey = 0;
  for (const Scenario& scenario : scenarios()) {
    exits += scenario.name.starts_with("exit: ") ? 1 : 0;
    for (const Step& step : scenario.steps) {
      keys += step.act == Act::Press ? 1 : 0;
      messagesByKey += step.message && step.message->dismissal != Dismissal::OkButton ? 1 : 0;
    }
  }
  EXPECT_EQ(exits, 22);
  EXPECT_GE(keys, 25);
  EXPECT_EQ(messagesByKey, 2);
  EXPECT_EQ(scenarios().front().name, "the window at start");
}

}  // namespace
}  // namespace varnok::testing
