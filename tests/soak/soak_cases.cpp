#include "soak_cases.hpp"

#include "tests/support/exits.hpp"

namespace varnok::soak {
namespace {

// Completed runs in the four categories: the worked example, then other heights, pressures and
// panes.
std::vector<SoakCase> completedRuns() {
  using enum Field;
  return {
      {Option::Option1, {}, {}},
      {Option::Option3, {{Text1, "40"}, {Text2, "0.75"}}, {}},
      {Option::Option2, {{Text2, "2.5"}, {Text4, "6"}}, {}},
      {Option::Option4, {{Text1, "100"}, {Text9, "1500"}, {Text5, "120"}}, {}},
  };
}

}  // namespace

const std::vector<SoakCase>& soakCases() {
  static const std::vector<SoakCase> cases = [] {
    const std::vector<SoakCase> completed = completedRuns();
    std::vector<SoakCase> all;
    for (const testing::ExitCase& exit : testing::exitCases()) {
      all.push_back({exit.category, exit.changes, exit.message});
      all.push_back(completed[(all.size() / 2) % completed.size()]);
    }
    return all;
  }();
  return cases;
}

}  // namespace varnok::soak
