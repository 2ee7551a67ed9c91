/*
 * Adds the ads command to the harness; its three words go unchanged to the ad simulation, whose
 * SetFill decides the result and receives err for its reason.
 */
#include "app/harness/AdsCommands.h"

#include "app/harness/Harness.h"
#include "platform/ads/SimulatedNetworks.h"

namespace app {

void RegisterAdsCommands() {
    Harness::Register("ads", [](Harness&, const Harness::Call& c, std::string& err) {
        if (c.args.size() != 3) {
            err = "usage: ads NETWORK KIND ready/none/fail (NETWORK Admob or Unity, KIND banner, interstitial or video)";
            return false;
        }
        return platform::ads::Simulation::SetFill(c.args[0], c.args[1], c.args[2], &err);
    });
}

}  // namespace app
