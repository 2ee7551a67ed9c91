// The ad ids: the first network's production and test ad units, the second network's game
// id and placements, and whether the first network runs on its test units. Loaded from the
// settings asset "AdsSetting"; without one, test mode is on and every id is empty.
#pragma once
#include <string>

#include "framework/Singleton.h"
#include "platform/Json.h"

namespace Tovrel {

class AdsSetting : public SingletonSettingsAsset<AdsSetting> {
public:
    static constexpr const char* kTypeName = "AdsSetting";

    struct FirstNetworkIds {
        std::string bannerId;
        std::string interstitialId;
        std::string videoId;
    };
    struct SecondNetworkIds {
        std::string anGameId;
        std::string iosGameId;  // kept with the data; this build never reads it
        std::string bannerId;
        std::string interstitialId;
        std::string videoId;
    };

    FirstNetworkIds firstNetworkIds;
    FirstNetworkIds firstNetworkTestIds;
    SecondNetworkIds secondNetworkIds;
    bool testMode = true;

    // Fields missing or of the wrong type keep their defaults (logged).
    void Load(const platform::Json& j);

    // type: "Admob" or "Unity"; any other value reads the first network's production ids.
    static std::string GetGameId();
    static std::string GetBannerId(const std::string& type);
    static std::string GetInterstitialId(const std::string& type);
    static std::string GetVideoId(const std::string& type);

private:
    friend class SettingsAssetUtilities;
    friend class SingletonSettingsAsset<AdsSetting>;
    AdsSetting() = default;
    template <class F>
    static std::string Pick(const std::string& type, F field);
};

}  // namespace Tovrel
