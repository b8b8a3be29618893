#pragma once

// varnok::bit_cast: a double's bits as an integer and back. std::bit_cast where the standard
// library has it; where it lacks it (libc++ before 14, emscripten's among them) the same copy of
// the value's bytes through memcpy, which the compiler turns into a plain move.
#include <bit>
#include <cstring>
#include <type_traits>

namespace varnok {

#if defined(__cpp_lib_bit_cast)
using std::bit_cast;
#else
template <class To, class From>
To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                std::is_trivially_copyable_v<From>);
  To to{};
  std::memcpy(&to, &from, sizeof to);
  return to;
}
#endif

}  // namespace varnok
