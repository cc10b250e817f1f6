#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/EnumNames.h"
#include "core/ModuleBase.h"

class SingularManagerMono : public ModuleMonoBase {};

NAMED_ENUM(eSingularEventType, Singular_Mission_Clear, Singular_Area_Unlock, Singular_AD_Wakeup, Singular_Summon_Island,
           Singular_Visit_Diamond_Store, Singular_AD_Fever_Creature);
NAMED_ENUM(eAdjustEventType, Mission_Island_Clear, Area_Unlock);

/// Starts the attribution service, tags the process with a session id, and keeps a heartbeat of "ping" events going
/// while the game runs: every 15 seconds for the first two minutes, then every two minutes.
///
/// The milestone operations below send nothing: the attribution events that go out are sent by `AppEventManager`.
class SingularManager : public GlobalModuleBase<SingularManagerMono> {
public:
    static constexpr float EarlyPingInterval = 15;
    static constexpr float EarlyPingDuration = 120;
    static constexpr float LatePingInterval = 120;

    void OnAppStart() override { Init(); }

    void Init();
    void SendPing();

    void SendAdjustEvent(std::string_view /*eventToken*/) {}
    void SendAdjustEvent(eAdjustEventType /*type*/, int /*value*/) {}
    void SendSingularEvent(eSingularEventType /*type*/, std::optional<int> /*value*/ = std::nullopt) {}

private:
    Routine Ping();

    std::string _guid;
};
