#pragma once

#include <string_view>
#include <vector>

#include "tests/support/worked_example.hpp"
#include "ui/core/form.hpp"

namespace varnok::soak {

using testing::Inputs;

// One soak run: the category, the inputs that differ from the worked example (which every run
// enters first), and the message it must show (empty for a completed run).
struct SoakCase {
  Option option;
  Inputs changes;
  std::string_view message;
};

// Completed runs and every exit, alternating.
const std::vector<SoakCase>& soakCases();

}  // namespace varnok::soak
