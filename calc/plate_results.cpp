/*
 * Plate results in checked arithmetic. Each formula keeps its written left-to-right order.
 * Stiffness passes when the shown deflection is at most a / 100.
 */
#include "plate_results.hpp"

#include "power.hpp"
#include "reduction_factor.hpp"

namespace varnok {

double maxDeflection(double mu, double wk, double eta, double a, double t) {
  return (Checked{mu} * wk * eta * power(a, 4) / (power(t, 3) * plateStiffnessDivisor)).value();
}

double maxStress(double m, double wkDesign, double eta, double a, double t) {
  return (Checked{m} * wkDesign * eta * power(a, 2) / (power(t, 2) * 1000)).value();
}

double deflectionLimit(double a) {
  return (Checked{a} / 100).value();
}

bool stiffnessAcceptable(double shownDeflection, double a) {
  return deflectionLimit(a) >= shownDeflection;
}

}  // namespace varnok
