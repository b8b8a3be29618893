#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace varnok::digest {

// SplitMix64: a 64-bit state advanced by a constant and mixed by shifts and multiplications.
// Only integer arithmetic, so the same seed makes the same cases with every compiler and
// standard library (the distributions of <random> differ between libraries). Callers draw at
// most once per expression: the order in which operands are evaluated is unspecified, and GCC
// for aarch64 takes them in another order than for x86-64.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15U;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31U);
  }

  // Uniform enough in [0, n) for n > 0; the bias of the remainder is far below what matters here.
  std::uint64_t below(std::uint64_t n) { return next() % n; }

  // A whole number in [lo, hi].
  std::int64_t between(std::int64_t lo, std::int64_t hi) {
    return lo + static_cast<std::int64_t>(below(static_cast<std::uint64_t>(hi - lo) + 1));
  }

  bool percent(unsigned p) { return below(100) < p; }

  template <typename Table>
  const auto& pick(const Table& table) {
    return table[static_cast<std::size_t>(below(std::size(table)))];
  }

 private:
  std::uint64_t state_;
};

}  // namespace varnok::digest
