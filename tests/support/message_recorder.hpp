#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "recording_form.hpp"

namespace varnok::testing {

// A message as a user saw it: its text, and the six result fields while it was up.
struct SeenMessage {
  std::string message;
  Results results;

  bool operator==(const SeenMessage&) const = default;
};

// What every window's recording presenter keeps in place of showing a message: the message and
// the result fields as they stood when it came up, read through the window's own controls.
class MessageRecorder {
 public:
  explicit MessageRecorder(std::function<Results()> resultsNow)
      : resultsNow_(std::move(resultsNow)) {}

  void record(std::string_view message) { seen_.push_back({std::string(message), resultsNow_()}); }
  const std::vector<SeenMessage>& seen() const { return seen_; }
  // The messages since the last call.
  std::vector<SeenMessage> take() { return std::exchange(seen_, {}); }

 private:
  std::function<Results()> resultsNow_;
  std::vector<SeenMessage> seen_;
};

}  // namespace varnok::testing
