// The harness's ads command: `ads NETWORK KIND ready/none/fail` sets a simulated ad
// network's fill for one kind of advert (banner, interstitial, video).
#pragma once

namespace app {

void RegisterAdsCommands();

}  // namespace app
