/*
 * Drives a Subject through the soak cases in turn and counts the runs whose ending differs from
 * what their case expects. Each run enters the worked example, then the case's changes, chooses
 * the category, presses Calculate, and judges the collected messages together with the result
 * fields. A completed run is also compared with the first completed results of the same case.
 * Resident memory is sampled once when the warm-up ends and once at the end.
 */
#include "soak_driver.hpp"

#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "soak_cases.hpp"

namespace varnok::soak {
namespace {

using testing::Results;

// Reads the fields in resultFields order, so slot i of Results always holds resultFields[i].
Results shownResults(const Subject& subject) {
  Results results;
  for (std::size_t i = 0; i < resultFields.size(); ++i) {
    results[i] = subject.shown(resultFields[i]);
  }
  return results;
}

// An exit leaves the six results empty; a completed run fills them, and the same inputs give
// the same texts every time.
bool endedAsExpected(const SoakCase& c, const std::string& messages, const Results& results,
                     std::optional<Results>& firstResults) {
  if (messages != c.message) {
    return false;
  }
  // A case that expects a message must leave every result field empty.
  if (!c.message.empty()) {
    return results == Results{};
  }
  for (const std::string& text : results) {
    if (text.empty()) {
      return false;
    }
  }
  // The first completed ending of each case becomes its reference, and every later run of that
  // case must match it text for text.
  if (!firstResults) {
    firstResults = results;
  }
  return results == *firstResults;
}

}  // namespace

// Reads the VmRSS line of /proc/self/status and returns 0 when the file or the line is missing.
long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
    status.ignore(1 << 20, '\n');
  }
  return 0;
}

Report runSoak(Subject& subject, std::size_t runs, std::size_t warmUp) {
  const std::vector<SoakCase>& cases = soakCases();
  std::vector<std::optional<Results>> firstResults(cases.size());
  Report report;
  for (std::size_t run = 0; run < runs; ++run) {
    if (run == warmUp) {
      report.residentKiBAfterWarmUp = residentKiB();
    }
    // Cycles through the cases: there are 44 (22 exits, each followed by a completed run), so the
    // run at index 44 repeats case 0.
    const std::size_t index = run % cases.size();
    const SoakCase& c = cases[index];
    // The worked example is entered in every run, so a case never depends on what the previous run
    // left in the form.
    for (const auto& [field, text] : testing::workedExample()) {
      subject.enter(field, text);
    }
    for (const auto& [field, text] : c.changes) {
      subject.enter(field, text);
    }
    subject.choose(c.option);
    subject.calculate();
    const std::string messages = subject.takeMessages();
    if (!endedAsExpected(c, messages, shownResults(subject), firstResults[index])) {
      ++report.failures;
    }
    ++report.runs;
  }
  report.residentKiBAtEnd = residentKiB();
  // When no run went past the warm-up, the warm-up figure was never taken; it is set to the end
  // figure, which makes the growth zero.
  if (runs <= warmUp) {
    report.residentKiBAfterWarmUp = report.residentKiBAtEnd;
  }
  return report;
}

}  // namespace varnok::soak
