#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/codec/Fields.h"
#include "engine/scene/Component.h"

struct HttpResponse;

/// Asks the maker's common-configuration backend whether the tracking-permission prompt is enabled for this game and
/// version. Every failure answers no. One object serves one request; a second `Send` replaces the waiting callback.
class AppTrackingTransparencyServerRequest : public Owner {
public:
    struct NetworkResultData {
        int ATT_ENABLE = 0;

        CODEC_FIELDS(ATT_ENABLE)
    };

    struct NetworkResult {
        std::string return_code;
        std::optional<NetworkResultData> return_data;

        CODEC_FIELDS(return_code, return_data)
    };

    /// The setting "tracking.url", else the configuration path below the game's own servers.
    static std::string ServerURL();

    /// The answer comes later, on the main loop.
    void Send(const std::string& id, const std::string& applicationVersion, Callback<bool> callback);

private:
    void OnCompleted(const HttpResponse& response);

    Callback<bool> _callback;
};

/// Asks the platform for tracking permission. A platform without the prompt answers no at once.
class AppTrackingTransparencyMono : public Component {
public:
    static Handle<AppTrackingTransparencyMono> Instance() { return _instance; }

    void RequestTrackingAuthorization(Callback<bool> callback);
    static bool IsiOS14() { return false; }

    Callback<bool> AuthorizationCallback;

private:
    void Awake() override { _instance = this; }

    static inline Handle<AppTrackingTransparencyMono> _instance;
};
