/*
 * Gathers an event's parameters into one dictionary and passes them to up to three destinations in
 * a fixed order. SendAppEvent adds three shared parameters through AppEvtParameters, hands a text
 * copy to the analytics service, offers the values with their types to the back end, and last
 * writes the crash report. One try block spans it all, so an exception skips the destinations
 * still to come but takes back nothing already handed over.
 */
#include "analytics/dispatch/AppEventBase.h"

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "base/Ambient.h"
#include "base/CallStack.h"
#include "core/Global.h"
#include "core/config/GameConfig.h"
#include "core/services/AppEventException.h"
#include "core/services/FirebaseWrapper.h"
#include "data/specs/SpecManager.h"
#include "platform/services/EventServices.h"

namespace {

/// Also an event of another name that contains it reaches our own back end.
constexpr std::string_view FirstSessionTimeName = "FIRST_SESSION_TIME_FUNNEL_5_MIN_10";
constexpr char ValueToSumKey[] = "VALUETOSUM";

/// The parameter as our own back end takes it: texts and whole numbers as they are, fractions as numbers, the rest as
/// their text.
Velmora::Analytics::EventParam ToEventParam(const std::string& key, const AppEventValue& value) {
    return std::visit(
        [&](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            // An absent value keeps its key and goes out as null; Text would throw for it.
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return Velmora::Analytics::EventParam(key, nullptr);
            } else {
                return Velmora::Analytics::EventParam(key, held);
            }
        },
        value);
}

}  // namespace

bool AppEventBase::IsSocialReady() {
    return Ambient<SocialService>::Get().IsInitialized();
}

std::string AppEventBase::Text(const AppEventValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                throw std::invalid_argument("An app-event parameter has no value");
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<Held, bool>) {
                // Needs its own branch: fmt would write a bool as "true" or "false" in lower case.
                return held ? "True" : "False";
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

void AppEventBase::SetParam(AppEvtParamType type) {
    AppEvtParameters::SetParam(_params, type);
}

void AppEventBase::SendAppEvent(std::string_view eventName, std::optional<float> valueToSum) {
    try {
        if (Global::SpecMgr().HasBlacklistKey(GameConfig::QX_UID)) return;

        // Stored before the first destination so that all of them see these, and in place of
        // whatever the event itself set under the same names.
        SetParam(AppEvtParamType::DEVICE_PLATFORM);
        SetParam(AppEvtParamType::DID_PLAYER_EVER_PAY);
        SetParam(AppEvtParamType::PLAYER_QX_ID);

        // The analytics service takes texts; an absent value is an empty one there.
        OrderedMap<std::string, std::string> texts;
        for (const auto& [key, value] : _params) {
            // The test for an absent value must come first, since Text throws on one and that
            // would end the whole send.
            texts[key] = std::holds_alternative<std::monostate>(value) ? std::string() : Text(value);
        }
        FirebaseWrapper::AnalyticsLog(eventName, texts);
        SendAppEventToMergeServer(eventName, valueToSum);
        if (logFirebaseException) SendAppEventToFirebaseLogException(eventName);
    } catch (const std::exception& error) {
        // Set before the exception is logged, so that its report names the event.
        FirebaseWrapper::SetCustomKey("AppEventBase.SendAppEvent Exception eventName", eventName);
        FirebaseWrapper::LogException(error);
    }
}

void AppEventBase::SendAppEventToMergeServer(std::string_view eventName, std::optional<float> valueToSum) {
    const Handle<AppEventManager> manager = AppEventManager::Registered();
    // Without a registered manager no name is accepted, and only the first-session names still
    // pass the next line.
    const bool isAccepted = manager && manager->AbleLeanplum(eventName);
    if (!isAccepted && eventName.find(FirstSessionTimeName) == std::string_view::npos) return;

    std::vector<Velmora::Analytics::EventParam> parameters;
    for (const auto& [key, value] : _params) {
        // The value stored under this key is ignored: with valueToSum 4.99 the key carries 4.99,
        // without one it carries 0. An event that never stored the key sends no sum here, even
        // when valueToSum is given.
        parameters.push_back(key == ValueToSumKey ? Velmora::Analytics::EventParam(key, valueToSum.value_or(0))
                                                  : ToEventParam(key, value));
    }
    VelmoraAnalyticsManagerWrapper::Instance().LogAppEvent(std::string(eventName), std::move(parameters));
}

void AppEventBase::SendAppEventToFirebaseLogException(std::string_view eventName) {
    for (const auto& [key, value] : _params) {
        // The event's name leads each key, so QUEST_ID of QUEST_CLEARED_10 becomes
        // "QUEST_CLEARED_10_QUEST_ID" and events that share a parameter do not overwrite each
        // other's.
        FirebaseWrapper::SetCustomKey(fmt::format("{}_{}", eventName, key), Text(value));
    }
    FirebaseWrapper::LogException(AppEventException(std::string(eventName), CallStackText()));
}
