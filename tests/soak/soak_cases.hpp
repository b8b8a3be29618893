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

// Every exit of the shared table, each followed by a completed run, the completed runs taking
// the four categories in turn.
const std::vector<SoakCase>& soakCases();

}  // namespace varnok::soak
