#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "recording_form.hpp"

namespace varnok::testing {

// Texts for input fields, entered in the order listed.
using Inputs = std::vector<std::pair<Field, std::string_view>>;

// The worked example of a complete run: category A, z = 10, w0 = 0.3, G = 0, t = 10, a = 1000,
// c = 100, b = 1000 with the window's start-up texts for mu_s, beta_E and alpha_max. The wind load
// is floored to 1, theta = 0.91125 so eta = 1, mu = 0.2547 and m = 0.8194.
inline constexpr Option workedExampleOption = Option::Option1;
// All ten inputs of the worked example.
const Inputs& workedExample();
// What it shows: "1", "1.4", "3.5375", "11.4716", the acceptable verdict and "10".
const Results& workedExampleResults();

// Enters the texts without recording.
void enter(RecordingForm& form, const Inputs& inputs);

// A form as the window opens, with the worked example entered and its category chosen.
RecordingForm workedExampleForm();

}  // namespace varnok::testing
