#include "run_cases.hpp"

#include <array>
#include <string>
#include <string_view>

#include "decimal_text.hpp"
#include "digest_line.hpp"
#include "generator.hpp"
#include "hostile_text.hpp"
#include "tests/support/recording_form.hpp"
#include "ui/core/calculation_run.hpp"

namespace varnok::digest {
namespace {

using testing::RecordingForm;

constexpr std::uint64_t runSeed = 0x5661726E6F6B0001U;

struct RunCase {
  RecordingForm form;
  std::string_view separator;
  int category = 1;
};

// d times numerator / denominator, with fresh random digits where the division cut them off.
Decimal scaledBy(Generator& g, Decimal d, std::uint64_t numerator, std::uint64_t denominator) {
  Decimal scaled{d.units / denominator * numerator, d.scale};
  return uniformDecimal(g, scaled.units, scaled.units, scaled.scale);
}

void setTyped(Generator& g, RunCase& c, Field field, Decimal d) {
  c.form.set(field, decorated(g, typedText(g, d), c.separator));
}

// The site: height 0.1 to 300 m, basic wind pressure 0.2 to 1.5 kN/m2, shape coefficient,
// self-weight 1 to 2000 N/m2, seismic factors; the window's defaults are kept most often.
void setSite(Generator& g, RunCase& c) {
  setTyped(g, c, Field::Text1, uniformDecimal(g, 1, 3000, 1));
  setTyped(g, c, Field::Text2, uniformDecimal(g, 20, 150, 2));
  if (g.percent(30)) {
    setTyped(g, c, Field::Text3, uniformDecimal(g, 80, 200, 2));
  }
  if (g.percent(10)) {
    c.form.set(Field::Text6, "0");
  } else {
    setTyped(g, c, Field::Text6, uniformDecimal(g, 100, 200000, 2));
  }
  if (g.percent(30)) {
    setTyped(g, c, Field::Text7, uniformDecimal(g, 300, 600, 2));
  }
  static constexpr std::array<std::string_view, 6> alphaMax{"0.04", "0.08", "0.12",
                                                            "0.16", "0.24", "0.32"};
  if (g.percent(20)) {
    c.form.set(Field::Text8, std::string(g.pick(alphaMax)));
  } else if (g.percent(25)) {
    setTyped(g, c, Field::Text8, uniformDecimal(g, 2, 40, 2));
  }
}

// The pane: thickness 4 to 40 mm, long side 400 to 4000 mm, support ratio a/c about 9 to 21 and
// aspect ratio b/a about 0.45 to 1.05, so that most panes lie inside the tables and some not.
void setPane(Generator& g, RunCase& c) {
  setTyped(g, c, Field::Text4, uniformDecimal(g, 40, 400, 1));
  const Decimal a = uniformDecimal(g, 400, 4000, 0);
  setTyped(g, c, Field::Text9, a);
  const auto lambda = static_cast<std::uint64_t>(g.between(9500, 20500));
  setTyped(g, c, Field::Text5, scaledBy(g, a, 1000, lambda));
  const auto rho = static_cast<std::uint64_t>(g.between(470, 1030));
  setTyped(g, c, Field::Text10, scaledBy(g, a, rho, 1000));
}

// One to three inputs replaced by a number at the edge of the double range, a text that is no
// number, zero or a negative value.
void spoil(Generator& g, RunCase& c) {
  const auto count = g.between(1, 3);
  for (std::int64_t i = 0; i < count; ++i) {
    const Field field = inputFields[static_cast<std::size_t>(g.below(inputFields.size()))];
    const auto kind = g.below(100);
    if (kind < 40) {
      c.form.set(field, extremeText(g));
    } else if (kind < 75) {
      c.form.set(field, hostileText(g));
    } else {
      std::string negative(g.percent(30) ? "" : "-");
      negative += negative.empty() ? "0" : c.form.get(field);
      c.form.set(field, negative);
    }
  }
}

RunCase makeRun(Generator& g) {
  RunCase c;
  c.separator = g.percent(80) ? "." : ",";
  c.category = static_cast<int>(g.between(1, 4));
  c.form.select(static_cast<Option>(c.category));
  setSite(g, c);
  setPane(g, c);
  if (g.percent(25)) {
    spoil(g, c);
  }
  if (g.percent(10)) {
    for (const Field field : resultFields) {
      c.form.set(field, std::string("previous ") + fieldName(field));
    }
  }
  return c;
}

std::string joined(const std::array<std::string, 6>& texts) {
  std::string out;
  for (const std::string& t : texts) {
    out += out.empty() ? "" : "|";
    out += shown(t);
  }
  return out;
}

std::string runLine(std::uint64_t index, const RunCase& c, const std::string& inputs) {
  std::array<std::string, 6> results;
  for (std::size_t i = 0; i < resultFields.size(); ++i) {
    results[i] = c.form.get(resultFields[i]);
  }
  std::string line = std::string("R ") + std::to_string(index) + " " + std::string(c.separator) +
                     " " + static_cast<char>('A' + c.category - 1) + " " + inputs + " => " +
                     joined(results);
  for (const auto& event : c.form.events()) {
    if (event.kind == RecordingForm::Kind::Message) {
      line += " | " + event.text;
    }
  }
  for (const auto& shown : c.form.resultsAtMessage()) {
    line += " @ " + joined(shown);
  }
  return line + "\n";
}

}  // namespace

void writeRuns(std::FILE* out, std::uint64_t count) {
  Generator g(runSeed);
  for (std::uint64_t i = 0; i < count; ++i) {
    RunCase c = makeRun(g);
    std::string inputs;
    for (const Field field : inputFields) {
      inputs += inputs.empty() ? "" : "|";
      inputs += escaped(c.form.get(field));
    }
    runCalculation(c.form, c.separator);
    const std::string line = runLine(i, c, inputs);
    std::fputs(line.c_str(), out);
  }
}

}  // namespace varnok::digest
