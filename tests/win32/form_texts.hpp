#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/core/form.hpp"

// Texts of Form1 as a test or a driving program enters and reads them.
namespace varnok::testing {

using Results = std::array<std::string, 6>;  // Text11, Text12, Text14, Text15, Text16, Text17
using Entries = std::vector<std::pair<Field, std::string>>;

// The result fields' texts of Form1, UTF-8; window may belong to another process.
Results resultsOf(HWND window);
std::string textOf(HWND window, Field field);

// The worked example's inputs with the window's defaults, entered with separator, and its
// results: category A, z = 10, w0 = 0.3, G = 0, t = 10, a = 1000, c = 100, b = 1000.
Entries workedExample(std::string_view separator = ".");
Results workedResults(std::string_view separator = ".");

}  // namespace varnok::testing
