/*
 * Two ways to a yes-or-no answer about tracking. The server request posts the game's id and
 * version, keeps the caller's callback in the object, and hands the reply to `OnCompleted`, which
 * calls that callback once on every path. The component does not use the server request; it
 * answers false through its registered instance.
 */
#include "analytics/AppTrackingTransparency.h"

#include "base/Ambient.h"
#include "base/codec/Codec.h"
#include "base/text/Text.h"
#include "core/SRLog.h"
#include "core/config/GameConfig.h"
#include "engine/scene/ComponentRegistry.h"
#include "platform/Settings.h"
#include "platform/http/HttpClient.h"

REGISTER_COMPONENT(AppTrackingTransparencyMono);

namespace {

constexpr char ConfigurationPath[] = "/integration-backend/Api/CommonConfig.php";
constexpr int PromptEnabled = 1;

}  // namespace

std::string AppTrackingTransparencyServerRequest::ServerURL() {
    return Ambient<Settings>::Get().GetString("tracking.url",
                                              GameConfig::ServerAddress("integration") + ConfigurationPath);
}

void AppTrackingTransparencyServerRequest::Send(const std::string& id, const std::string& applicationVersion,
                                                Callback<bool> callback) {
    // Stored before the request goes out, because `OnCompleted` has no other way to reach the
    // caller.
    _callback = std::move(callback);
    const Json packet = Json::Object{{"game_index", id}, {"game_version", applicationVersion}};
    // The JSON travels as a form field, so it is escaped; a raw "&" or "=" in it could be read as
    // the form's own separators.
    HttpRequest request{.method = HttpMethod::Post,
                        .url = ServerURL(),
                        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                        .body = "packet_param=" + Text::EscapeUrl(packet.Dump())};
    Ambient<HttpClient>::Get().Send(std::move(request), {this, &AppTrackingTransparencyServerRequest::OnCompleted});
}

void AppTrackingTransparencyServerRequest::OnCompleted(const HttpResponse& response) {
    if (!response.IsSuccess()) {
        // Without an error text, the status code is all there is to log.
        if (response.error.empty()) {
            SRLog::LogErrorFormat("HTTP {}", response.status);
        } else {
            SRLog::LogError(response.error);
        }
        return _callback(false);
    }
    bool isEnabled = false;
    try {
        const auto result = Codec::FromJsonText<NetworkResult>(response.body);
        // A reply without `return_data` counts as no, and so does a value other than 1, such as 0
        // or 2. `return_code` has no say.
        isEnabled = result.return_data && result.return_data->ATT_ENABLE == PromptEnabled;
    } catch (const std::exception&) {
        isEnabled = false;
    }
    // Called outside the `try`, so an exception from the callback is not mistaken for an
    // unreadable reply.
    _callback(isEnabled);
}

// The callback runs inside this call, so the caller must have its own state ready before asking.
void AppTrackingTransparencyMono::RequestTrackingAuthorization(Callback<bool> callback) {
    AuthorizationCallback = std::move(callback);
    if (_instance) _instance->AuthorizationCallback(false);
}
