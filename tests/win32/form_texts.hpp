#pragma once

#include <windows.h>

#include <string>

#include "tests/support/worked_example.hpp"
#include "ui/core/form.hpp"

// Texts of Form1 as a test or a driving program enters and reads them; the worked example and
// its results come from tests/support.
namespace varnok::testing {

// Texts typed into Form1's fields, in order.
using Entries = Inputs;

// The result fields' texts of Form1, UTF-8; window may belong to another process.
Results resultsOf(HWND window);
std::string textOf(HWND window, Field field);

}  // namespace varnok::testing
