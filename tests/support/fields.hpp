#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "ui/core/form.hpp"

namespace varnok::testing {

// Every text box, the ten inputs and then the six results. (std::copy, not std::ranges::copy:
// libc++ 14 has not got the latter.)
inline constexpr auto everyField = [] {
  std::array<Field, inputFields.size() + resultFields.size()> all{};
  std::copy(resultFields.begin(), resultFields.end(),
            std::copy(inputFields.begin(), inputFields.end(), all.begin()));
  return all;
}();

// The four category option buttons, A to D.
inline constexpr std::array<Option, 4> everyOption{Option::Option1, Option::Option2,
                                                   Option::Option3, Option::Option4};

// One value for each control of a kind, found by the control's enumerator, whose number is its
// slot: Text1 to Text17 (13 stays unused), Option1 to Option4.
template <typename Control, Control last, typename T>
class PerControl {
 public:
  T& operator[](Control control) { return slots_.at(slot(control)); }
  const T& operator[](Control control) const { return slots_.at(slot(control)); }

 private:
  static constexpr std::size_t slot(Control control) { return static_cast<std::size_t>(control); }

  std::array<T, slot(last) + 1> slots_{};
};

template <typename T>
using PerField = PerControl<Field, Field::Text17, T>;
template <typename T>
using PerOption = PerControl<Option, Option::Option4, T>;

}  // namespace varnok::testing
