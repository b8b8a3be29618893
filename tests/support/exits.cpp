/*
 * Holds the shared table of early exits, each with the inputs that differ from the worked example,
 * the expected message and how many result fields were written before the exit. It also turns case
 * names into identifiers for parameterised tests and computes what the result fields show while an
 * exit's message is up.
 */
#include "exits.hpp"

#include <algorithm>
#include <cctype>

#include "ui/core/texts.hpp"

namespace varnok::testing {

// Built once, on the first call, and shared by every later caller. The rows follow the order in
// which a run reaches each check; the support-ratio rows show that this ratio is judged before the
// short side is read.
const std::vector<ExitCase>& exitCases() {
  using enum Field;
  using enum WrittenBeforeExit;
  constexpr Option A = Option::Option1;
  constexpr std::string_view error = texts::inputError;
  constexpr std::string_view supportRatio = texts::supportRatioOutOfRange;
  constexpr std::string_view aspectRatio = texts::aspectRatioOutOfRange;
  // clang-format off
  static const std::vector<ExitCase> cases{
      // The wind load: the height, the pressure and the shape coefficient.
      {"height empty", A, {{Text1, ""}}, error, Nothing},
      {"height 0", A, {{Text1, "0"}}, error, Nothing},
      {"height negative", A, {{Text1, "-10"}}, error, Nothing},
      {"height a Chinese word", A, {{Text1, "高"}}, error, Nothing},
      {"height a word, category B", Option::Option2, {{Text1, "abc"}}, error, Nothing},
      {"pressure a word", A, {{Text2, "abc"}}, error, Nothing},
      {"shape coefficient empty", A, {{Text3, ""}}, error, Nothing},
      // The seismic load, before the combined loads are written.
      {"self-weight empty", A, {{Text6, ""}}, error, Nothing},
      {"amplification with a comma", A, {{Text7, "5,0"}}, error, Nothing},
      // The reduction factor, over this run's loads.
      {"thickness empty", A, {{Text4, ""}}, error, Loads},
      {"thickness 0", A, {{Text4, "0"}}, error, Loads},
      {"long side empty", A, {{Text9, ""}}, error, Loads},
      // The coefficient lookups: the support ratio is judged before the short side is read.
      {"support distance 0", A, {{Text5, "0"}}, error, Loads},
      {"a/c 25 from the long side, short side empty", A, {{Text9, "2500"}, {Text10, ""}}, supportRatio, Loads},
      {"a/c 25 from the support distance, short side empty", A, {{Text5, "40"}, {Text10, ""}}, supportRatio, Loads},
      {"a/c 9", A, {{Text5, "111.2"}}, supportRatio, Loads},
      {"support distance negative", A, {{Text5, "-100"}}, supportRatio, Loads},
      {"b/a 1.001", A, {{Text10, "1001"}}, aspectRatio, Loads},
      {"b/a 1.2", A, {{Text10, "1200"}}, aspectRatio, Loads},
      {"b/a 0.5", A, {{Text10, "500"}}, aspectRatio, Loads},
      {"short side empty", A, {{Text10, ""}}, error, Loads},
      {"short side a word", A, {{Text10, "x"}}, error, Loads},
  };
  // clang-format on
  return cases;
}

// Each byte that is not a letter or digit becomes '_', so "a/c 9" becomes "a_c_9" and a multibyte
// character becomes one underscore per byte.
std::string identifier(std::string_view name) {
  std::string identifier;
  for (const char c : name) {
    // The cast to unsigned char keeps bytes above 127 a valid argument to isalnum.
    identifier += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  }
  return identifier;
}

std::string identifier(const ExitCase& exit) {
  return identifier(exit.name);
}

std::ostream& operator<<(std::ostream& out, const ExitCase& exit) {
  return out << exit.name;
}

// The enum's value is the count of fields taken from this run. Loads (2) copies this run's first
// two worked results over before and keeps the other four; Nothing (0) returns before unchanged.
Results resultsWhileUp(WrittenBeforeExit written, const Results& before,
                       std::string_view separator) {
  Results shown = before;
  const Results thisRun = workedResults(separator);
  std::copy_n(thisRun.begin(), static_cast<std::size_t>(written), shown.begin());
  return shown;
}

}  // namespace varnok::testing
