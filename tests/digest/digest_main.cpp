// The digest: a fixed set of calculation runs, powers, numbers written and texts read, made from
// fixed seeds, one line each with the input and every shown digit. Two builds show the same
// digits exactly when their digests are the same byte for byte (compare-digest).
//
//   varnok_digest OUTPUT [--runs N] [--powers N] [--written N] [--read N]

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "number_cases.hpp"
#include "run_cases.hpp"

namespace {

struct Counts {
  std::uint64_t runs = 200'000;
  std::uint64_t powers = 1'000'000;
  std::uint64_t written = 1'000'000;
  std::uint64_t read = 1'000'000;
};

bool parseCount(std::string_view text, std::uint64_t& count) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  return error == std::errc{} && end == text.data() + text.size();
}

bool parseArguments(int argc, char** argv, Counts& counts) {
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    std::uint64_t* count = name == "--runs"      ? &counts.runs
                           : name == "--powers"  ? &counts.powers
                           : name == "--written" ? &counts.written
                           : name == "--read"    ? &counts.read
                                                 : nullptr;
    if (count == nullptr || !parseCount(argv[i + 1], *count)) {
      return false;
    }
  }
  return argc >= 2 && argc % 2 == 0;
}

}  // namespace

int main(int argc, char** argv) {
  Counts counts;
  if (!parseArguments(argc, argv, counts)) {
    std::fputs("usage: varnok_digest OUTPUT [--runs N] [--powers N] [--written N] [--read N]\n",
               stderr);
    return 2;
  }
  // Binary mode: the lines end in \n on every system, Windows included.
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) {
    std::fprintf(stderr, "varnok_digest: cannot write %s: %s\n", argv[1], std::strerror(errno));
    return 2;
  }
  varnok::digest::writeRuns(out, counts.runs);
  varnok::digest::writePowers(out, counts.powers);
  varnok::digest::writeNumbersWritten(out, counts.written);
  varnok::digest::writeTextsRead(out, counts.read);
  const bool written = std::ferror(out) == 0;
  if (std::fclose(out) != 0 || !written) {
    std::fprintf(stderr, "varnok_digest: writing %s failed\n", argv[1]);
    return 1;
  }
  return 0;
}
