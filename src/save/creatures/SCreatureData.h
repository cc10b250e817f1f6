#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "save/containers/ContainerBase.h"

struct CampRoruzeData;
struct CreatureSpec;

/// One creature of the main camp or the event camp.
struct SCreatureData : SerializeDataBase, Cloneable<SCreatureData> {
    static constexpr int NotDisturbed = -1;
    static constexpr int NoFocusPin = -1;

    SCreatureData() = default;
    /// A newly hatched creature, which takes the next creature number.
    explicit SCreatureData(const CreatureSpec& spec);
    explicit SCreatureData(const CampRoruzeData& old);

    std::string ToString() const override;
    /// A removed creature keeps its values.
    void Clear() override {}

    void SetStamina(int stamina);

    int UID = 0;
    int CreatureID = 0;
    int Stamina = 0;
    /// When the sleeping creature wakes: local ticks, as text.
    std::optional<std::string> AwakeTimeInTicks;
    /// The house that it sleeps in, or 0.
    int HouseUID = 0;
    /// The seconds of sleep that were left when it was disturbed.
    int SleepDistrubed = 0;
    /// From when it needs sleep: local ticks, as text.
    std::optional<std::string> SleepTimeInTicks;
    /// The object that it is pinned to harvest.
    int FocusPinTargetObjectID = 0;

    CODEC_FIELDS(UID, CreatureID, Stamina, AwakeTimeInTicks, HouseUID, SleepDistrubed, SleepTimeInTicks,
                 FocusPinTargetObjectID)

    int RemainSleepSec = 0;
    /// Called after every `SetStamina`.
    Callback<> StaminaNotifier;
};
