#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "recording_form.hpp"

namespace varnok::testing {

// Texts for input fields, entered in the order listed.
using Inputs = std::vector<std::pair<Field, std::string>>;

// The worked example of a complete run: category A, z = 10, w0 = 0.3, G = 0, t = 10, a = 1000,
// c = 100, b = 1000 with the window's start-up texts for mu_s, beta_E and alpha_max. The wind load
// is floored to 1, theta = 0.91125 so eta = 1, mu = 0.2547 and m = 0.8194.
inline constexpr Option workedExampleOption = Option::Option1;
// All ten inputs of the worked example, the typed numbers written with the decimal separator.
// The start-up texts "1.2", "5" and "0.08" stay as the window shows them under every locale: a
// full stop is read with either separator.
Inputs workedExample(std::string_view separator = ".");
// What it shows: "1", "1.4", "3.5375", "11.4716", the acceptable verdict and "10", written with
// the separator.
Results workedResults(std::string_view separator = ".");

// A high pane in strong wind (z = 60, w0 = 0.9), otherwise the worked example: the wind load lies
// above its floor, so the loads differ from the worked example's and the category shows in every
// result.
Inputs windyExample();

// The inputs with each change applied: a field already listed takes the changed text in its
// place, another is added at the end.
Inputs changed(Inputs inputs, const Inputs& changes);

// The text with its first full stop replaced by the separator.
std::string withSeparator(std::string text, std::string_view separator);

// Enters the texts without recording.
void enter(RecordingForm& form, const Inputs& inputs);

// A form as the window opens, with the worked example entered and its category chosen.
RecordingForm workedExampleForm();

// The results of the calculation itself, without a window: the inputs entered into a form as the
// window opens, the category chosen, one run. What a window must show for the same texts.
Results coreResults(const Inputs& inputs, Option category, std::string_view separator = ".");

}  // namespace varnok::testing
