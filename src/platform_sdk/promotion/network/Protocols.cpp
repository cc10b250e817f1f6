/*
 * Carries out the requests to the promotion server and turns its answers into results or errors. A
 * request record joins its own key and user id with device fields shared by the whole process, and
 * a protocol sends that record and handles the completion. Session and ad answers go through one
 * common path that parses the body and reports either a result or an error. Downloads are written
 * under a temporary name and then moved, and analytics only log their outcome. Helpers that read
 * JSON signal a bad answer by throwing, which the common path catches.
 */
#include "platform_sdk/promotion/network/Protocols.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/Ambient.h"
#include "base/files/FileSystem.h"
#include "base/time/Clock.h"
#include "core/config/GameConfig.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform_sdk/promotion/util/CrossPromotionLog.h"
#include "platform_sdk/promotion/util/CrossPromotionUtils.h"

namespace Velmora::CrossPromotion {
namespace {

// Zero is a real offset, that of UTC, so an unread offset needs a value that no time zone can
// have.
constexpr int UnreadOffset = std::numeric_limits<std::int32_t>::max();

/// What the device tells every request; read at the first record of the process.
struct DeviceFields {
    std::string deviceModel;
    std::string osVersion;
    std::string appVersion;
    std::string sdkVersion;
    int screenWidth = 0;
    int screenHeight = 0;
    int timezoneOffsetMinutes = UnreadOffset;
};

// One instance serves all request records and is created at first use.
DeviceFields& DeviceValues() {
    static DeviceFields fields;
    return fields;
}

// Fills in just the fields that are still unset, so it can run for each new record. If the device
// or the world is not available yet, its fields stay unset and a later record tries again.
void ReadDevice() {
    DeviceFields& fields = DeviceValues();
    const ::Device* device = Ambient<::Device>::TryGet();
    if (fields.deviceModel.empty() && device) fields.deviceModel = device->model;
    if (fields.osVersion.empty() && device) fields.osVersion = device->operatingSystem;
    if (fields.appVersion.empty()) fields.appVersion = GameConfig::DEV_VERSION();
    if (fields.sdkVersion.empty()) fields.sdkVersion = CrossPromotionConfig::SdkVersion;
    // One missing dimension is enough to read both again, which keeps width and height from the
    // same reading.
    if (const World* world = Ambient<World>::TryGet(); world && (fields.screenWidth == 0 || fields.screenHeight == 0)) {
        fields.screenWidth = world->ScreenSize().x;
        fields.screenHeight = world->ScreenSize().y;
    }
    if (fields.timezoneOffsetMinutes == UnreadOffset) {
        const double minutes = Ambient<Clock>::Get().ZoneOffset().TotalMinutes();
        // In the default rounding mode an offset of 20.5 minutes gives 20, and 21.5 gives 22.
        fields.timezoneOffsetMinutes = static_cast<int>(std::nearbyint(minutes));  // halves go to the even minute
    }
}

// Ends the reading of an answer. Answer() catches the exception and passes its text to the error
// callback.
void Fail(std::string_view why) {
    throw std::runtime_error(std::string(why));
}

// Treats an absent member and an explicit null alike, so the readers below need a single check for
// both.
const Json* Member(const Json& object, std::string_view name) {
    const Json* member = object.Find(name);
    return member && !member->IsNull() ? member : nullptr;
}

const Json* ObjectMember(const Json& object, std::string_view name) {
    const Json* member = Member(object, name);
    if (member && !member->IsObject()) Fail(fmt::format("'{}' is not an object", name));
    return member;
}

// An absent or null number counts as 0, but a wrong one fails the whole answer: 2147483648, one
// above the 32-bit limit, is refused instead of being cut to a negative number.
std::int32_t IntMember(const Json& object, std::string_view name) {
    const Json* member = Member(object, name);
    if (!member) return 0;
    // The type is tested first, so AsInt64() is called on integers alone.
    if (!member->IsInteger() || !std::in_range<std::int32_t>(member->AsInt64())) {
        Fail(fmt::format("'{}' is not a 32-bit integer", name));
    }
    return static_cast<std::int32_t>(member->AsInt64());
}

std::string TextMember(const Json& object, std::string_view name) {
    const Json* member = Member(object, name);
    if (!member) return {};
    if (!member->IsString()) Fail(fmt::format("'{}' is not a text", name));
    return member->AsString();
}

// Lets a top-level null through beside an object; an array, a number or a text is refused.
Json ParseObject(std::string_view body) {
    Json json = Json::Parse(body);
    if (!json.IsObject() && !json.IsNull()) Fail("the result is not an object");
    return json;
}

AdInfo ReadAd(const Json& data) {
    // Members that are missing become 0 or an empty text and do not fail the ad. The ad starts
    // muted for exactly 1; a 0, a 2 or a missing value leaves the sound on.
    return {.Id = IntMember(data, "ad_id"),
            .DestinationName = TextMember(data, "destination_app_name"),
            .LandingType = TextMember(data, "landing_type"),
            .LadingDestination = TextMember(data, "landing_destination"),
            .ImpressionPostbackUrl = TextMember(data, "impression_postback"),
            .PlacementType = AdTypeUtils::ToAdType(TextMember(data, "placement_type")),
            .SkippableTime = IntMember(data, "skippable_after"),
            .StartAsMute = IntMember(data, "start_as_muted") == 1,
            .ResourceType = AdResourceTypeUtils::ToAdResourceType(TextMember(data, "resource_type")),
            .ResourceUrl = TextMember(data, "resource_url")};
}

/// The three things that a session and an ad request do alike with an answer.
template <typename Result>
void Answer(std::string_view name, const HttpResponse& response, Result (*read)(std::string_view),
            const Callback<const Result&>& successCallback, const RequestErrorCallback& errorCallback) {
    const std::string& body = response.body;
    if (CrossPromotionLogHandler::DebugLog) CrossPromotionLog::Info("[VCrossPromotion.{}.OnSuccess] {}", name, body);
    // An empty body gets its own error type, so the receiver can tell it from a body that failed
    // to parse.
    if (body.empty()) return errorCallback(AdErrorType::NetworkResultEmpty, "The result is empty.");
    std::optional<Result> result;
    std::string problem;
    try {
        // Just the parsing is inside the try block. An exception from the success callback further
        // down is therefore not mistaken for a bad answer, and the error callback is not called
        // after the success callback.
        result = read(body);
    } catch (const std::exception& error) {
        problem = error.what();
    }
    if (!result) {
        CrossPromotionLog::Error("[VCrossPromotion.{}.OnSuccess] parsing error / Result: {}", name, body);
        CrossPromotionLog::Error("[VCrossPromotion.{}.OnSuccess] {}", name, problem);
        return errorCallback(AdErrorType::NetworkResultException,
                             fmt::format("Exception occured during parsing / {}", problem));
    }
    successCallback(*result);
}

/// A file that cannot be removed is left for the next clearing of the cache folder; the failure is still reported.
void RemoveLeftover(const std::string& path) {
    try {
        Files::Remove(path);
    } catch (const FileError& left) {
        CrossPromotionLog::Warning(left.what());
    }
}

// Logging depends on the debug switch, but the error callback is called either way.
void Refuse(std::string_view name, const std::string& error, const std::string& message,
            const RequestErrorCallback& errorCallback) {
    if (CrossPromotionLogHandler::DebugLog) {
        CrossPromotionLog::Error("[VCrossPromotion.{}.OnError] Error: {} / Message: {}", name, error, message);
    }
    errorCallback(AdErrorType::NetworkError, fmt::format("Error: {} / Message: {}", error, message));
}

}  // namespace

// Reading the device here means that Fields() can rely on the shared values without reading them
// itself.
BaseRequestData::BaseRequestData(std::string key, std::string userId) : Key(std::move(key)), UserId(std::move(userId)) {
    ReadDevice();
}

// Records that already exist use the same shared values, so their Fields() would return the reset
// ones until a new record is built and reads the device again.
void BaseRequestData::ForgetDevice() {
    DeviceValues() = {};
}

// Device values are taken at the time of this call, not stored in the record; the numbers become
// text, as 1080 becomes "1080".
ServerNetwork::Parameters BaseRequestData::Fields() const {
    const DeviceFields& device = DeviceValues();
    return {{"device_model", device.deviceModel},
            {"os_version", device.osVersion},
            {"app_version", device.appVersion},
            {"sdk_version", device.sdkVersion},
            {"screen_width", std::to_string(device.screenWidth)},
            {"screen_height", std::to_string(device.screenHeight)},
            {"timezone_offset_minutes", std::to_string(device.timezoneOffsetMinutes)},
            {"key", Key},
            {"user_id", UserId}};
}

AdPlacementRatio ProtocolResults::ReadSessionResult(std::string_view body) {
    const Json json = ParseObject(body);
    const Json* data = ObjectMember(json, "data");
    if (!data) {
        if (CrossPromotionLogHandler::DebugLog) {
            CrossPromotionLog::Error("[VCrossPromotion.AdPlacementRatio] SessionResultData is null.");
        }
        // An answer without data is still a success and yields a default ratio. When data is
        // present, a ratio missing from it reads as 0.
        return {};
    }
    return {.BannerRatio = IntMember(*data, "banner_placement_ratio"),
            .InterstitialRatio = IntMember(*data, "interstitial_placement_ratio"),
            .RewardRatio = IntMember(*data, "reward_placement_ratio")};
}

AdInfoMap ProtocolResults::ReadRequestResult(std::string_view body) {
    AdInfoMap ads;
    const Json json = ParseObject(body);
    const Json* data = ObjectMember(json, "data");
    if (!data) return ads;
    for (const char* member : {"banner", "interstitial", "reward"}) {
        const Json* adData = ObjectMember(*data, member);
        if (!adData) continue;
        // Either address is enough to keep an ad; an entry with neither is passed over without an
        // error.
        if (TextMember(*adData, "resource_url").empty() && TextMember(*adData, "landing_destination").empty()) {
            continue;
        }
        const AdInfo ad = ReadAd(*adData);
        // The key is the placement type stated inside the ad, not the name of the member that held
        // it. If "banner" and "reward" both state the same type, the second insertion fails and
        // the whole answer is refused, including the ads already read.
        if (!ads.emplace(ad.PlacementType, ad).second) {
            Fail(fmt::format("two advertisements for the placement '{}'", AdTypeUtils::ToString(ad.PlacementType)));
        }
    }
    return ads;
}

SessionProtocol::SessionProtocol(std::string url, int timeOut, BaseRequestData requestData,
                                 Callback<const AdPlacementRatio&> successCallback, RequestErrorCallback errorCallback)
    : _url(std::move(url)),
      _timeOut(timeOut),
      _requestData(std::move(requestData)),
      _successCallback(std::move(successCallback)),
      _errorCallback(std::move(errorCallback)) {}

// Both handlers hold a bare pointer to this object, so it must still exist when either of them
// runs.
void SessionProtocol::Send() {
    _sending = true;
    ServerNetwork::GetRequest(
        _url + "/session", _requestData.Fields(), _timeOut, Completion<const HttpResponse&>([this](auto& response) {
            Answer("SessionProtocol", response, &ProtocolResults::ReadSessionResult, _successCallback, _errorCallback);
        }),
        Completion<const std::string&, const std::string&>(
            [this](auto& error, auto& message) { Refuse("SessionProtocol", error, message, _errorCallback); }));
}

ServerNetwork::Parameters RequestProtocol::RequestData::Fields() const {
    // The qualified name is needed, since a plain Fields() would call this method again without
    // end.
    ServerNetwork::Parameters fields = BaseRequestData::Fields();
    fields.emplace_back("ad_type", AdTypeUtils::ToArrayString(AdTypes));
    return fields;
}

RequestProtocol::RequestProtocol(std::string url, int timeOut, RequestData requestData,
                                 Callback<const AdInfoMap&> successCallback, RequestErrorCallback errorCallback)
    : _url(std::move(url)),
      _timeOut(timeOut),
      _requestData(std::move(requestData)),
      _successCallback(std::move(successCallback)),
      _errorCallback(std::move(errorCallback)) {}

// Works as the session request does, but with the ad types among the fields and a reader that
// returns a map of ads.
void RequestProtocol::Send() {
    _sending = true;
    ServerNetwork::GetRequest(
        _url + "/request", _requestData.Fields(), _timeOut, Completion<const HttpResponse&>([this](auto& response) {
            Answer("RequestProtocol", response, &ProtocolResults::ReadRequestResult, _successCallback, _errorCallback);
        }),
        Completion<const std::string&, const std::string&>(
            [this](auto& error, auto& message) { Refuse("RequestProtocol", error, message, _errorCallback); }));
}

DownloadProtocol::DownloadProtocol(std::string url, std::string fileNameWithPath, int timeOut,
                                   Callback<> successCallback, RequestErrorCallback errorCallback)
    : _url(std::move(url)),
      _fileNameWithPath(std::move(fileNameWithPath)),
      _timeOut(timeOut),
      _successCallback(std::move(successCallback)),
      _errorCallback(std::move(errorCallback)) {}

// The answer's body is the file itself, so it goes to Store() and is not parsed.
void DownloadProtocol::Send() {
    _sending = true;
    ServerNetwork::GetFileRequest(
        _url, _timeOut, Completion<const HttpResponse&>([this](auto& response) { Store(response); }),
        Completion<const std::string&, const std::string&>([this](auto& error, auto& message) {
            // Clearing up comes before the report: an error callback that starts the same download
            // again would otherwise lose its new temporary file to this removal.
            RemoveLeftover(TemporaryName(_fileNameWithPath));
            Refuse("DownloadProtocol", error, message, _errorCallback);
        }));
}

// Writing to a temporary name first keeps a half-written file from appearing under the final name,
// where it could be taken for a complete one.
void DownloadProtocol::Store(const HttpResponse& response) {
    const std::string temporary = TemporaryName(_fileNameWithPath);
    bool stored = false;
    try {
        Files::Write(temporary, AsBytes(response.body));
        Files::Move(temporary, _fileNameWithPath);
        // Success rests on this check and not on the mere absence of an exception; a file that is
        // missing after the move is reported as an error.
        stored = Files::Exists(_fileNameWithPath);
    } catch (const FileError& error) {
        // A failed store leaves nothing behind, not even a file that was renamed before its folder failed to sync.
        CrossPromotionLog::Error(error);
        // Whichever step failed, both names are cleared, so a file that already had the final name
        // goes too. Each removal handles its own failure, and the second is tried even if the
        // first fails.
        for (const std::string& path : {temporary, _fileNameWithPath}) RemoveLeftover(path);
    }
    if (CrossPromotionLogHandler::DebugLog) {
        CrossPromotionLog::Info("[VCrossPromotion.DownloadProtocol.OnSuccess] " + _fileNameWithPath);
    }
    // Reached after a caught failure too, so that one of the two callbacks is called in either
    // case.
    if (stored) return _successCallback();
    CrossPromotionLog::Error("[VCrossPromotion.DownloadProtocol.OnSuccess] Fails to store data / Path: " +
                             _fileNameWithPath);
    _errorCallback(AdErrorType::NetworkResultException, "Exception occured during saving resource");
}

// Uses the same fields as the other requests, but as members of a JSON object, where screen sizes
// and the time offset remain texts. The click parameters sit in an object of their own, so their
// names cannot clash with the fields around them.
Json AnalyticsProtocol::RequestData::Body() const {
    Json::Object members;
    for (auto& [name, value] : BaseRequestData::Fields()) members.emplace_back(name, value);
    members.emplace_back("ad_id", AdId);
    if (Parameters) {
        Json::Object parameters;
        for (const auto& [name, value] : *Parameters) parameters.emplace_back(name, value);
        members.emplace_back("params", std::move(parameters));
    }
    return members;
}

AnalyticsProtocol::AnalyticsProtocol(std::string url, std::string logType, int timeOut,
                                     std::optional<RequestData> requestData)
    : _url(std::move(url)), _logType(std::move(logType)), _timeOut(timeOut), _requestData(std::move(requestData)) {}

// There are no callbacks to call: the outcome, good or bad, is written to the log when debug
// logging is on and is otherwise dropped.
void AnalyticsProtocol::Send() {
    _sending = true;
    // A request without data still sends a valid JSON object with no members, not a null.
    const Json body = _requestData ? _requestData->Body() : Json(Json::Object{});
    ServerNetwork::PutRequest(
        _url + "/" + _logType, body, _timeOut, Completion<const HttpResponse&>([this](auto& response) {
            if (CrossPromotionLogHandler::DebugLog) {
                CrossPromotionLog::Info("[VCrossPromotion.AnalyticsProtocol.{}] {}", _logType, response.body);
            }
        }),
        Completion<const std::string&, const std::string&>([this](auto& error, auto& message) {
            if (CrossPromotionLogHandler::DebugLog) {
                CrossPromotionLog::Info("[VCrossPromotion.AnalyticsProtocol.{}] Error: {} / Message: {}", _logType,
                                        error, message);
            }
        }));
}

}  // namespace Velmora::CrossPromotion
