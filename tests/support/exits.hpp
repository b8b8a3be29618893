#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "recording_form.hpp"
#include "worked_example.hpp"

// Every way a run ends early, as one table for every test of the run: over the recording fake
// form, in the scenarios every window runs (scenarios.hpp), and in the soak.
namespace varnok::testing {

// The result fields this run has written when it leaves, in the order a run writes them: what
// they show while the exit's message is up. The others still show what they showed before.
enum class WrittenBeforeExit : std::size_t {
  Nothing = 0,  // the exit comes before the combined loads: the previous results
  Loads = 2,    // this run's Text11 and Text12 over the previous run's others
  // this run's Text11, Text12 and Text14: a failure between the last step's two writes, which no
  // input can cause (only a form that changes under the run, tests/run)
  LoadsAndDeflection = 3,
};

struct ExitCase {
  std::string_view name;
  Option category;
  Inputs changes;  // to the worked example
  std::string_view message;
  WrittenBeforeExit written;
};

// The exits, by the step that takes them: empty, unreadable, zero and negative inputs, and the
// support ratio and the aspect ratio outside the tables on either side.
const std::vector<ExitCase>& exitCases();

// A name as an identifier (letters, digits and '_'), for a parameterised test's name.
std::string identifier(std::string_view name);
std::string identifier(const ExitCase& exit);
// Its name, so that a test's output names the case.
std::ostream& operator<<(std::ostream& out, const ExitCase& exit);

// After every exit the six result fields are empty.
inline const Results resultsAfterAnExit{};

// What the six result fields show while the message of an exit is up, from what they showed
// before the run: the texts this run wrote before it left over the others. Every case that
// writes the loads changes only the pane's inputs, so its loads are the worked example's.
Results resultsWhileUp(WrittenBeforeExit written, const Results& before,
                       std::string_view separator = ".");

}  // namespace varnok::testing
