/*
 * Answers a probe with a fixed text, two country lookups, a tracking setting and an analytics
 * upload, none of which needs a player. The country, the setting and the key come from the
 * operator's configuration, with a fallback for each. Only the analytics route stores anything.
 */
#include "backend/Route.h"
#include "base/Crypto.h"
#include "net/packets/MailPackets.h"
#include "net/packets/Probe.h"

// The small services that know nothing of accounts.

namespace {

const Schema Tables("CREATE TABLE IF NOT EXISTS analytics (id INTEGER PRIMARY KEY, event TEXT NOT NULL);");

constexpr int AnalyticsEventsKept = 1000;

HttpResponse AnswerProbe(Backend&, const HttpRequest&) {
    return HttpResponse::Answer(HttpStatus::Ok, Probe::Answer);
}

// Both lookups answer with the one configured country, "US" by default, and take nothing from the
// request.
std::string CountryCode(Backend& backend) {
    return backend.Config("country").AsString("US");
}

HttpResponse LookUpCountry(Backend& backend, const HttpRequest&) {
    return JsonAnswer(Codec::ToJson(CountryCodeRes{{CountryCode(backend)}}));
}

HttpResponse LookUpGeoIp(Backend& backend, const HttpRequest&) {
    return JsonAnswer(Json::Object{{"status", "success"}, {"countryCode", CountryCode(backend)}});
}

HttpResponse TrackingConfiguration(Backend& backend, const HttpRequest&) {
    const Json data = Json::Object{{"ATT_ENABLE", backend.Config("att_enable").AsInt(0)}};
    return JsonAnswer(Json::Object{{"return_code", "0"}, {"return_data", data}});
}

HttpResponse RecordAnalyticsEvent(Backend& backend, const HttpRequest& request) {
    // Until the operator sets a key, any will do.
    const std::string given = request.Header("x-api-key");
    const std::string wanted = backend.Config("analytics_key").AsString(given);
    // An empty key has to be refused first: with no key configured, `wanted` falls back to the
    // given one and the two would compare equal.
    if (given.empty() || !Crypto::SecretsEqual(AsBytes(given), AsBytes(wanted))) {
        throw Refusal(ServerError::NO_ACCESSTOKEN_PROVIDED);
    }
    backend.Db().Execute("INSERT INTO analytics (event) VALUES (?)", {request.body});
    // Trims the oldest rows right after each insert: once id 1001 is in, ids up to 1 go and 1000
    // stay.
    backend.Db().Execute("DELETE FROM analytics WHERE id <= last_insert_rowid() - ?", {AnalyticsEventsKept});
    return JsonAnswer(Json::Object{});
}

const Route Ping(HttpMethod::Get, std::string("/v1") + Probe::Path, AnswerProbe);
const Route Country(HttpMethod::Post, "/api/country/iso-code", LookUpCountry);
const Route GeoIp(HttpMethod::Get, "/json", LookUpGeoIp);
const Route Tracking(HttpMethod::Post, "/integration-backend/Api/CommonConfig.php", TrackingConfiguration);
const Route Analytics(HttpMethod::Put, "/analytics/events", RecordAnalyticsEvent);

}  // namespace
