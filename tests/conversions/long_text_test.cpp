// The reader keeps a bounded number of significant digits and stands for the rest by one digit.
// The texts here are longer than that bound and lie next to the points where rounding changes
// direction, so a digit lost or a rest ignored gives the neighbouring double.
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "calc/bit_cast.hpp"
#include "ui/core/number_text.hpp"

namespace varnok {
namespace {

// The exact point halfway between x and the next double up: its mantissa without trailing zeros
// and the exponent that follows it.
struct Halfway {
  std::string mantissa;
  std::string exponent;  // "e-308"
};

Halfway halfwayAbove(double x) {
  mpfr_t m;
  mpfr_init2(m, 64);  // x plus its neighbour and the halving are exact at 64 bits
  const double next = std::nextafter(x, std::numeric_limits<double>::infinity());
  if (std::isinf(next)) {
    mpfr_set_ui_2exp(m, 1, 1024, MPFR_RNDN);  // where the next double would be
  } else {
    mpfr_set_d(m, next, MPFR_RNDN);
  }
  mpfr_add_d(m, m, x, MPFR_RNDN);
  mpfr_div_2ui(m, m, 1, MPFR_RNDN);
  char* text = nullptr;
  mpfr_asprintf(&text, "%.1000Re", m);  // more digits than any such point has: exact
  const std::string exact(text);
  mpfr_free_str(text);
  mpfr_clear(m);
  const std::size_t marker = exact.find('e');
  std::string mantissa = exact.substr(0, marker);
  mantissa.erase(mantissa.find_last_not_of('0') + 1);
  return {mantissa, exact.substr(marker)};
}

std::size_t significantDigits(const std::string& mantissa) {
  return mantissa.size() - (mantissa.find('.') == std::string::npos ? 0 : 1);
}

std::optional<double> finite(double x) {
  return std::isfinite(x) ? std::optional<double>(x) : std::nullopt;
}

TEST(LongText, DigitsBeyondTheKeptOnesDecideRoundingAtHalfwayPoints) {
  // The lower of two neighbouring doubles: at the smallest subnormal, at 1, at the largest
  // subnormal with an even last bit (whose halfway point has the most digits a double's halfway
  // point has, 768) and at the largest double, whose halfway point is where overflow begins.
  const double lowers[] = {0.0, 1.0, bit_cast<double>(std::uint64_t{0x000FFFFFFFFFFFFE}),
                           std::numeric_limits<double>::max()};
  for (const double lower : lowers) {
    const double upper = std::nextafter(lower, std::numeric_limits<double>::infinity());
    const bool lowerEven = (bit_cast<std::uint64_t>(lower) & 1) == 0;
    const Halfway h = halfwayAbove(lower);
    std::string below = h.mantissa;
    ASSERT_NE(below.back(), '.');  // the last digit is nonzero: one less is just below
    --below.back();
    below += std::string(300, '9');
    const std::string above = h.mantissa + std::string(300, '0') + "1";
    EXPECT_EQ(textToNumber(h.mantissa + h.exponent, "."), finite(lowerEven ? lower : upper))
        << significantDigits(h.mantissa) << " digits, halfway above " << lower;
    EXPECT_EQ(textToNumber(above + h.exponent, "."), finite(upper)) << "above " << lower;
    EXPECT_EQ(textToNumber(below + h.exponent, "."), lower) << "below " << lower;
  }
  EXPECT_EQ(significantDigits(halfwayAbove(lowers[2]).mantissa), 768u);
}

TEST(LongText, ReadsLongIntegerAndFractionPartsAsTheCLibraryDoes) {
  const std::string cases[] = {
      std::string(800, '7') + "e-700",
      std::string(800, '7') + ".25e-700",
      "0." + std::string(400, '0') + std::string(800, '3') + "e500",
      "-0." + std::string(800, '9') + "e-307",
      "1" + std::string(2000, '0') + "e-2000",
      std::string(2000, '0') + "1.5",
      "0." + std::string(2000, '0') + "1e1990",
  };
  for (const std::string& text : cases) {
    EXPECT_EQ(textToNumber(text, "."), std::strtod(text.c_str(), nullptr)) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace varnok
