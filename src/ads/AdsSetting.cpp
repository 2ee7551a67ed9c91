/*
 * Fills the ad ids from a JSON settings object and answers lookups by network name. Load reads
 * each field on its own, so one bad entry is logged and skipped without stopping the rest. The
 * getters go through Pick, which chooses the id set.
 */
#include "ads/AdsSetting.h"

#include "platform/Log.h"

namespace Tovrel {
namespace {
// Changes out only when the key holds a string. A number under bannerId in firstNetworkIds, for
// example, logs "firstNetworkIds.bannerId is not a string" and leaves the earlier value; a missing
// key is passed over silently.
void ReadString(const platform::Json& obj, const char* key, std::string& out, const std::string& where) {
    const auto& v = platform::json::Get(obj, key);
    if (!platform::json::IsValid(v)) return;
    if (v.is_string()) out = v.get<std::string>();
    else platform::Log::Error("[AdsSetting] " + where + "." + key + " is not a string; left empty");
}
void ReadFirst(const platform::Json& j, const char* key, AdsSetting::FirstNetworkIds& ids) {
    const auto& o = platform::json::Get(j, key);
    if (!platform::json::IsValid(o)) return;
    if (!o.is_object()) {
        platform::Log::Error(std::string("[AdsSetting] ") + key + " is not an object");
        return;
    }
    ReadString(o, "bannerId", ids.bannerId, key);
    ReadString(o, "interstitialId", ids.interstitialId, key);
    ReadString(o, "videoId", ids.videoId, key);
}
}  // namespace

void AdsSetting::Load(const platform::Json& j) {
    if (!j.is_object()) {
        platform::Log::Error("[AdsSetting] the settings asset is not an object; using defaults");
        return;
    }
    ReadFirst(j, "firstNetworkIds", firstNetworkIds);
    ReadFirst(j, "firstNetworkTestIds", firstNetworkTestIds);
    const auto& s = platform::json::Get(j, "secondNetworkIds");
    if (platform::json::IsValid(s)) {
        if (s.is_object()) {
            ReadString(s, "anGameId", secondNetworkIds.anGameId, "secondNetworkIds");
            ReadString(s, "iosGameId", secondNetworkIds.iosGameId, "secondNetworkIds");
            ReadString(s, "bannerId", secondNetworkIds.bannerId, "secondNetworkIds");
            ReadString(s, "interstitialId", secondNetworkIds.interstitialId, "secondNetworkIds");
            ReadString(s, "videoId", secondNetworkIds.videoId, "secondNetworkIds");
        } else {
            platform::Log::Error("[AdsSetting] secondNetworkIds is not an object");
        }
    }
    const auto& t = platform::json::Get(j, "testMode");
    if (platform::json::IsValid(t)) {
        // Only a JSON boolean counts: 0 or "false" is logged and leaves testMode as it was.
        if (t.is_boolean()) testMode = t.get<bool>();
        else platform::Log::Error("[AdsSetting] testMode is not true or false; test mode stays on");
    }
}

// The two id structs are unrelated types that share field names, so each getter passes a generic
// lambda that works on either. testMode matters only for "Admob": with it on, GetVideoId("Admob")
// returns firstNetworkTestIds.videoId, while GetVideoId("Unity") reads secondNetworkIds either
// way.
template <class F>
std::string AdsSetting::Pick(const std::string& type, F field) {
    const AdsSetting& s = Instance();
    if (type == "Admob") return s.testMode ? field(s.firstNetworkTestIds) : field(s.firstNetworkIds);
    if (type == "Unity") return field(s.secondNetworkIds);
    return field(s.firstNetworkIds);
}

std::string AdsSetting::GetGameId() { return Instance().secondNetworkIds.anGameId; }
std::string AdsSetting::GetBannerId(const std::string& type) {
    return Pick(type, [](const auto& ids) { return ids.bannerId; });
}
std::string AdsSetting::GetInterstitialId(const std::string& type) {
    return Pick(type, [](const auto& ids) { return ids.interstitialId; });
}
std::string AdsSetting::GetVideoId(const std::string& type) {
    return Pick(type, [](const auto& ids) { return ids.videoId; });
}

}  // namespace Tovrel
