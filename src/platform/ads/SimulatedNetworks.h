// The built-in simulated ad networks. No ad network exists on a desktop, so these stand in
// for both: they load with a short delay, fill or not as configured, show their adverts on
// the host's ad surface and raise the same events a real network would, one frame later at
// the earliest, from PumpMainThread.
//
// Fill, per network ("Admob", "Unity") and kind ("banner", "interstitial", "video"):
//   ready  the advert loads after its load delay and shows;
//   none   nothing to show: the first network's load fails with "No fill", the second
//          network's placement never becomes ready;
//   fail   the network errs: the first network's banner and interstitial fail to load with
//          a network error and its rewarded video loads but fails to show; the second
//          network's placement is ready but its show fails.
// A load's outcome is decided when its delay has run out, so a change right after start-up
// still reaches the first loads.
#pragma once
#include <string>

#include "platform/Json.h"
#include "platform/ads/AdNetworks.h"

namespace platform::ads {

enum class Fill { Ready, None, Fail };
enum class AdKind { Banner, Interstitial, Video };
enum class NetworkId { First, Second };

struct FillSetting {
    Fill fill = Fill::Ready;
    double loadDelay = 1.0;  // seconds
};

class Simulation {
public:
    static FillSetting Get(NetworkId net, AdKind kind);
    static void Set(NetworkId net, AdKind kind, FillSetting s);
    static void SetFill(NetworkId net, AdKind kind, Fill fill);
    // By names, as the harness types them: ("Admob" | "Unity", "banner" | "interstitial" |
    // "video", "ready" | "none" | "fail"). False, with the reason in *error, on a bad name.
    static bool SetFill(const std::string& network, const std::string& kind, const std::string& fill,
                        std::string* error = nullptr);
    // Reads {"videoSeconds": 5, "interstitialSeconds": 3, "Admob": {"banner": "ready", ...},
    // "Unity": {"video": {"fill": "none", "loadDelay": 2}}}. Bad entries are logged and skipped.
    static void Configure(const Json& j);
    // The second network learns which placement is which kind (it serves them by id).
    static void SetPlacement(AdKind kind, const std::string& placementId);

    static double videoSeconds();
    static double interstitialSeconds();
    static void SetAdSeconds(double video, double interstitial);

    // Seconds of pump time since the simulation started (for tests).
    static double Now();
    // Back to defaults: every fill ready, 1 s loads, nothing pending.
    static void Reset();

    static const char* NetworkName(NetworkId n);
    static const char* KindName(AdKind k);
    static const char* FillName(Fill f);
};

// The simulated networks themselves (what Networks serves until others are installed).
std::unique_ptr<IFirstNetwork> MakeSimulatedFirstNetwork();
std::unique_ptr<ISecondNetwork> MakeSimulatedSecondNetwork();

}  // namespace platform::ads
