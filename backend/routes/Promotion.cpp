/*
 * Answers the HTTP requests of an ad client, through free functions that the route objects at the
 * end bind to a method and a path. A client asks for the session's ratios, then for ads. Each ad's
 * answer holds the address of its file and, if it has a postback, the address for counting an
 * impression, both built from the path constants that the handlers later match. The functions keep
 * nothing in memory between requests: turns, logs and impression counts are in the database tables
 * declared first. Session, ad and log requests must carry a key, in the query for the first two
 * and in the JSON body for logs.
 */
#include <algorithm>
#include <cctype>

#include "backend/Route.h"
#include "base/Crypto.h"
#include "base/files/FileSystem.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"

// The cross-promotion server: the placement ratios of a session, one ad of a placement per request, the ads' files,
// and the logs and impression postbacks that the client sends back. The ads are seeded rows of `promotion_ads`, whose
// files the build makes.

namespace {

// The seed rows have no column list, so their values must follow the column order of the table. OR
// IGNORE leaves an ad_id that is already present as it is, so editing a seed row here doesn't
// change a database that has that ad. The primary keys of `promotion_served` and
// `promotion_postbacks` are what the ON CONFLICT clauses below rely on to add to a row instead of
// inserting a second one.
const Schema Tables(R"(
    CREATE TABLE IF NOT EXISTS promotion_ads (
        ad_id INTEGER PRIMARY KEY, placement_type TEXT NOT NULL, destination_app_name TEXT NOT NULL,
        landing_type TEXT NOT NULL, landing_destination TEXT NOT NULL, skippable_after INTEGER NOT NULL,
        start_as_muted INTEGER NOT NULL, resource_type TEXT NOT NULL, resource_file TEXT NOT NULL,
        has_postback INTEGER NOT NULL DEFAULT 1);
    INSERT OR IGNORE INTO promotion_ads VALUES
        (1001, 'banner', 'Lanternfall', 'store', 'https://lanternfall.quillmara.invalid/store', 20, 1, 'image',
         'banner.png', 1),
        (2001, 'interstitial', 'Lanternfall', 'store', 'https://lanternfall.quillmara.invalid/store', 5, 1, 'image',
         'poster.png', 1),
        (2002, 'interstitial', 'Lanternfall', 'store', 'https://lanternfall.quillmara.invalid/store', 3, 1, 'video',
         'trailer.mp4', 1),
        (3001, 'reward', 'Lanternfall', 'store', 'https://lanternfall.quillmara.invalid/store', 0, 0, 'video',
         'reward.mp4', 1);
    CREATE TABLE IF NOT EXISTS promotion_served (placement_type TEXT PRIMARY KEY, count INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS promotion_logs (
        id INTEGER PRIMARY KEY, log_type TEXT NOT NULL, ad_id TEXT NOT NULL, user_id TEXT NOT NULL, body TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS promotion_postbacks (ad_id INTEGER PRIMARY KEY, count INTEGER NOT NULL);
)");

// Has no slash at its end, unlike the two paths below; RecordLog counts on this when it cuts off
// the log type.
constexpr char Base[] = "/promotion/v1";
constexpr char FilesPath[] = "/promotion/files/";
constexpr char PostbackPath[] = "/promotion/postback/";
constexpr int LogsKept = 1000;
// The ratio answered for a placement that the config doesn't mention.
constexpr int FullRatio = 100;

HttpResponse Status(int status) {
    return HttpResponse::Answer(status, "");
}

// Gives -1 for a character that isn't a hex digit, which Unescape uses to recognise a broken
// escape.
int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

// Decodes a piece of a query: "banner%2Creward+x" becomes "banner,reward x". A '%' without two hex
// digits after it is kept as it stands, so malformed input never fails.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            plain += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            // Skips the two digits; the loop's own step passes the '%'.
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

/// The value of one parameter of the query; empty when it is missing.
std::string QueryValue(const HttpRequest& request, std::string_view name) {
    const size_t mark = request.url.find('?');
    if (mark == std::string::npos) return {};
    // Splitting comes before unescaping, so a value may hold an escaped '&' or '='. The first pair
    // with the name wins, a pair without '=' is passed over, and "a=b=c" gives "b=c" for "a".
    for (const std::string& pair : Text::Split(std::string_view(request.url).substr(mark + 1), '&')) {
        const size_t equals = pair.find('=');
        if (equals != std::string::npos && Unescape(pair.substr(0, equals)) == name) {
            return Unescape(pair.substr(equals + 1));
        }
    }
    return {};
}

/// Until the operator sets a key, any will do.
bool IsKnownKey(Backend& backend, const std::string& given) {
    // With no key in the config, the fallback makes `wanted` equal to `given`, so the comparison
    // succeeds. An empty key is refused in either case.
    const std::string wanted = backend.Config("promotion_key").AsString(given);
    return !given.empty() && Crypto::SecretsEqual(AsBytes(given), AsBytes(wanted));
}

/// Where the request was sent, for the addresses of the ads' files: "https://host" or "http://127.0.0.1:8642".
std::string Origin(const HttpRequest& request) {
    // Without a scheme the origin is empty, and the addresses built on it become plain paths such
    // as "/promotion/files/banner.png".
    const size_t schemeEnd = request.url.find("://");
    if (schemeEnd == std::string::npos) return {};
    const size_t hostEnd = request.url.find_first_of("/?#", schemeEnd + 3);
    const std::string scheme = request.url.substr(0, schemeEnd);
    std::string host = request.Header("Host");
    // The header ends up inside addresses in the answer, so a host with any other character, such
    // as '/' or '@', is dropped for the one in the URL. The cast is needed because std::isalnum is
    // undefined for negative values.
    const bool plainHost = !host.empty() && std::ranges::all_of(host, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':';
    });
    if (!plainHost) host = request.url.substr(schemeEnd + 3, hostEnd - schemeEnd - 3);
    return scheme + "://" + host;
}

HttpResponse StartSession(Backend& backend, const HttpRequest& request) {
    if (!IsKnownKey(backend, QueryValue(request, "key"))) return Status(HttpStatus::Unauthorized);
    const Json ratios = backend.Config("promotion_ratios");
    const auto ratio = [&](const char* name) {
        const Json* found = ratios.Find(name);
        return found ? found->AsInt(FullRatio) : FullRatio;
    };
    return JsonAnswer(Json::Object{{"data", Json::Object{{"banner_placement_ratio", ratio("banner")},
                                                         {"interstitial_placement_ratio", ratio("interstitial")},
                                                         {"reward_placement_ratio", ratio("reward")}}}});
}

/// The next ad of a placement, in turn.
std::optional<Json> NextAd(Backend& backend, const std::string& placement) {
    const std::vector<Json> ads =
        backend.Db().Query("SELECT * FROM promotion_ads WHERE placement_type = ? ORDER BY ad_id", {placement});
    if (ads.empty()) return std::nullopt;
    const std::optional<Json> served =
        backend.Db().QueryOne("SELECT count FROM promotion_served WHERE placement_type = ?", {placement});
    // The count is read before it is raised, so it is the number of ads served earlier, and 0 for
    // a placement without a row.
    const std::int64_t count = served ? (*served)["count"].AsInt64() : 0;
    backend.Db().Execute(
        "INSERT INTO promotion_served VALUES (?, 1) ON CONFLICT (placement_type) DO UPDATE SET count = count + 1",
        {placement});
    // With the two seeded interstitials, counts 0, 1, 2 give ads 2001, 2002, 2001. The early
    // return for an empty list keeps this from dividing by zero, and ORDER BY keeps the turns
    // stable. Adding or removing an ad shifts the turn, as the count isn't reset.
    return ads[static_cast<size_t>(count % std::ssize(ads))];
}

// Turns a row of `promotion_ads` into the JSON for the client. The postback address is an empty
// string when the ad has none, so the field is always there.
Json AdData(const Json& ad, const std::string& origin) {
    const std::int64_t id = ad["ad_id"].AsInt64();
    const bool hasPostback = ad["has_postback"].AsInt() != 0;
    return Json::Object{
        {"ad_id", id},
        {"destination_app_name", ad["destination_app_name"]},
        {"landing_type", ad["landing_type"]},
        {"landing_destination", ad["landing_destination"]},
        {"impression_postback", hasPostback ? fmt::format("{}{}{}", origin, PostbackPath, id) : ""},
        {"placement_type", ad["placement_type"]},
        {"skippable_after", ad["skippable_after"]},
        {"start_as_muted", ad["start_as_muted"]},
        {"resource_type", ad["resource_type"]},
        {"resource_url", origin + FilesPath + ad["resource_file"].AsString()},
    };
}

HttpResponse RequestAds(Backend& backend, const HttpRequest& request) {
    if (!IsKnownKey(backend, QueryValue(request, "key"))) return Status(HttpStatus::Unauthorized);
    Json::Object data;
    // The list is split after QueryValue has unescaped it, so "banner%2Creward" asks for two
    // placements. Unknown names are skipped, and a placement without ads is left out of the
    // answer; neither is an error.
    for (const std::string& placement : Text::Split(QueryValue(request, "ad_type"), ',')) {
        if (placement != "banner" && placement != "interstitial" && placement != "reward") continue;
        if (const std::optional<Json> ad = NextAd(backend, placement))
            data.emplace_back(placement, AdData(*ad, Origin(request)));
    }
    return JsonAnswer(Json::Object{{"data", std::move(data)}});
}

/// The request's name is only compared with those of the files, and never made into a path.
HttpResponse ServeFile(Backend& backend, const HttpRequest& request) {
    const std::string wanted = request.UrlPath();
    for (const FileInfo& file : Files::List(backend.ContentFolder() / "promotion")) {
        // The comparison takes the whole path, so a match needs exactly the address that AdData
        // builds from `resource_file`.
        if (file.isFolder || wanted != FilesPath + file.path.filename().string()) continue;
        return HttpResponse::Answer(HttpStatus::Ok, Files::ReadText(file.path));
    }
    return Status(HttpStatus::NotFound);
}

HttpResponse RecordLog(Backend& backend, const HttpRequest& request) {
    // The 1 is for the slash after Base: "/promotion/v1/click" gives "click". The route's path
    // ends in that slash, so the position lies within the string.
    const std::string logType = request.UrlPath().substr(std::string_view(Base).size() + 1);
    static constexpr std::string_view Known[] = {"loaded", "impression", "skip", "finish", "click"};
    // The type is checked before the body is parsed, so an unknown one gets NotFound whatever was
    // sent. The key can be checked only after parsing, since it is a field of the body.
    if (std::ranges::find(Known, logType) == std::end(Known)) return Status(HttpStatus::NotFound);
    const std::optional<Json> body = Json::TryParse(request.body);
    if (!body || !body->IsObject()) return Status(HttpStatus::BadRequest);
    const auto text = [&](std::string_view name) {
        const Json* found = body->Find(name);
        return found ? found->AsString() : std::string();
    };
    if (!IsKnownKey(backend, text("key"))) return Status(HttpStatus::Unauthorized);
    backend.Db().Execute("INSERT INTO promotion_logs (log_type, ad_id, user_id, body) VALUES (?, ?, ?, ?)",
                         {logType, text("ad_id"), text("user_id"), request.body});
    // Must directly follow the insert, whose id last_insert_rowid() returns. After id 1500, rows
    // up to 500 go and 501 to 1500 stay.
    backend.Db().Execute("DELETE FROM promotion_logs WHERE id <= last_insert_rowid() - ?", {LogsKept});
    return JsonAnswer(Json::Object{});
}

/// "/promotion/postback/1001/": one more impression of the ad.
HttpResponse CountPostback(Backend& backend, const HttpRequest& request) {
    std::string id = request.UrlPath().substr(std::string_view(PostbackPath).size());
    // AdData gives the address without a slash at the end; one is accepted too.
    if (id.ends_with('/')) id.pop_back();
    // Nine digits at most keep the number within a 32-bit int, as 999999999 is below 2147483647;
    // ten digits could overflow it.
    if (id.empty() || id.size() > 9 || !std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; })) {
        return Status(HttpStatus::NotFound);
    }
    backend.Db().Execute(
        "INSERT INTO promotion_postbacks VALUES (?, 1) ON CONFLICT (ad_id) DO UPDATE SET count = count + 1",
        {Text::Parse<int>(id)});
    return JsonAnswer(Json::Object{});
}

// The last three paths end in a slash, and their handlers read what follows it as a file name, a
// log type or an ad's id. Log types share the "/promotion/v1/" path with the session and ad
// requests but use Put, where those use Get.
const Route Session(HttpMethod::Get, std::string(Base) + "/session", StartSession);
const Route Request(HttpMethod::Get, std::string(Base) + "/request", RequestAds);
const Route Download(HttpMethod::Get, FilesPath, ServeFile);
const Route Logs(HttpMethod::Put, std::string(Base) + "/", RecordLog);
const Route Postback(HttpMethod::Put, PostbackPath, CountPostback);

}  // namespace
