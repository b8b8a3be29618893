#include "seismic_load.hpp"

#include "checked.hpp"

namespace varnok {

CombinedLoads combinedLoads(const WindLoad& wind, double G, double betaE, double alphaMax) {
  // The division by 1000 turns N/m2 into kN/m2.
  const Checked qEk = Checked{alphaMax} * (Checked{betaE} * G) / 1000;
  const Checked qEkDesign = 1.3 * qEk;
  return {(wind.wk + 0.6 * qEk).value(), (wind.wkDesign + 0.6 * qEkDesign).value()};
}

}  // namespace varnok
