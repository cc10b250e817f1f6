/*
 * Runs the start-up login and spreads the user id to the config, the services and the preferences.
 * `Initialize` keeps the two outcomes and builds a fresh retry handler, then `LogIn` sends the
 * request. A failed login goes to that handler, which either calls `LogIn` again or gives up
 * through `Finish`, where success and the offline start end as well.
 */
#include "net/auth/AuthManager.h"

#include "base/CallStack.h"
#include "base/Guard.h"
#include "base/time/DateTime.h"
#include "core/PlayerPrefsManager.h"
#include "core/config/GameConfig.h"
#include "core/config/GameConst.h"
#include "core/services/FirebaseWrapper.h"
#include "net/auth/AccessToken.h"
#include "platform/services/CrashReporter.h"
#include "platform_sdk/identity/UserInformation.h"
#include "platform_sdk/registry/Manager.h"

void AuthManager::Initialize(Callback<> onComplete, Callback<> onFail) {
    _onInitComplete = std::move(onComplete);
    _onInitFail = std::move(onFail);
    _curQXID = PlayerPrefsManager::GetInt(GameConst::KEY_QX_UID);
    // The last argument is false, so start-up retries show no notice.
    _authRetryHandler = std::make_unique<AuthRetryHandler>(
        Callback<>(this, &AuthManager::LogIn),
        Callback<ServerError>(this, [this](ServerError) { Finish(_onInitFail); }), false);

    if (NetworkManager::Instance().IsNetworkOn()) return LogIn();
    SetQXID(0);
    // A token from before a restart belongs to the id that has just been given up.
    AccessToken::Instance().Clear();
    Finish(_onInitFail);
}

void AuthManager::LogIn() {
    const auto onSuccess = [this] {
        _authRetryHandler->OnSuccess();
        Finish(_onInitComplete);
    };
    NetworkManager::Instance().Auth({this, onSuccess}, {_authRetryHandler.get(), &AuthRetryHandler::HandleError});
}

void AuthManager::Finish(Callback<>& outcome) {
    // Packets held since before a restart are settled first, while the token still reflects this
    // login's result.
    AccessToken::Instance().EndInterruptedRenewal();
    // The member is emptied before the call, so an outcome that calls `Initialize` again does not
    // lose its new callback.
    std::exchange(outcome, nullptr)();
}

void AuthManager::SetQXID(int uid) {
    // The report quotes the old id from `QX_UID`, so it has to come before the assignment.
    if (uid == GameConfig::NoUserId) ReportMissingId(uid);
    GameConfig::QX_UID = uid;

    const std::string text = std::to_string(uid);
    FirebaseWrapper::SetUserId(text);
    if (auto* user = Velmora::Manager::Get<Velmora::IUserInformation>()) user->SetUserId(text);
    // The exchange yields the former id, so the preference is written only on a change: 7 after 7
    // writes nothing.
    if (std::exchange(_curQXID, uid) != uid) PlayerPrefsManager::SetInt(GameConst::KEY_QX_UID, uid);
}

void AuthManager::ReportMissingId(int uid) const {
    // The id is taken all the same, whether or not the report can be made.
    Guard("reporting a missing id", [&] {
        const Json state = Json::Object{{"_curQXID", _curQXID}};
        FirebaseWrapper::Log(fmt::format("AuthManager.SetQXID() / {} ", uid));
        FirebaseWrapper::SetCustomKey("AuthManager.SetQXID() / uid",
                                      fmt::format("{} > {}", GameConfig::QX_UID.Get(), uid));
        FirebaseWrapper::SetCustomKey("AuthManager.SetQXID() / date now", DateTime::Now().ToString());
        FirebaseWrapper::SetCustomKey("AuthManager.SetQXID() / date utcNow", DateTime::UtcNow().ToString());
        FirebaseWrapper::SetCustomKey("AuthManager.SetQXID() / current userdata", state.Dump());
        Ambient<CrashReporter>::Get().ReportError("AuthManager.SetQXID()", CallStackText());
    });
}
