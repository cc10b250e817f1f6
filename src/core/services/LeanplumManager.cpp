/*
 * Asks the server which country the player is in, stores the answer in the saved profile, and
 * tells whether that country is on a fixed list. The request is answered later through a callback,
 * so AbleLeanplum goes by whatever country the profile holds at the time.
 */
#include "core/services/LeanplumManager.h"

#include <algorithm>

#include "base/Ambient.h"
#include "base/codec/Codec.h"
#include "core/SavedGame.h"
#include "core/config/GameConfig.h"
#include "platform/http/HttpClient.h"

namespace {

// Compared exactly, so a code in lower case does not match.
constexpr std::string_view AbleLeanplumCountryCode[] = {"US", "JP", "GB", "DD", "DE", "AU",
                                                        "KR", "CA", "FR", "IT", "SE", "NO"};

struct GeoData {
    static constexpr std::string_view SuccessResult = "success";

    std::string status;
    std::string countryCode;

    CODEC_FIELDS(status, countryCode)
};

GeoData ReadGeoData(std::string_view text) {
    try {
        return Codec::FromJsonText<GeoData>(text);
    } catch (const Codec::Error&) {
        // The empty status fails the check for success in GeoRev, so unreadable text is handled
        // like a refused lookup.
        return {};
    }
}

}  // namespace

bool LeanplumManager::AbleLeanplum() const {
    const auto user = ServiceSlot<SavedGame>::Require().PlayerProfile();
    return user && std::ranges::count(AbleLeanplumCountryCode, user->countryCode) > 0;
}

void LeanplumManager::GetCountry() {
    Ambient<HttpClient>::Get().Send({.url = GameConfig::ServerAddress("geoip") + "/json"},
                                    {this, [this](const HttpResponse& response) {
                                         // A lookup that got no answer at all leaves the country as it is.
                                         if (response.status == 0) return;
                                         // The text put in for an empty body is not JSON, so
                                         // GeoRev turns it down and returns false.
                                         GeoRev(response.body.empty() ? "Response.DataAsText is empty" : response.body);
                                     }});
}

bool LeanplumManager::GeoRev(std::string_view text) {
    const GeoData reply = ReadGeoData(text);
    SavedGame& save = ServiceSlot<SavedGame>::Require();
    // The profile is checked when the reply comes, not when it was asked for. An empty code is
    // refused so that it cannot overwrite a known country.
    if (!save.PlayerProfile() || reply.status != GeoData::SuccessResult || reply.countryCode.empty()) return false;
    save.SetPlayerCountryCode(reply.countryCode);
    return true;
}
