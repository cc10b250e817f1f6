#pragma once

#include <memory>
#include <string>

#include "base/time/TimeSpan.h"
#include "board/engine/CampEngineModule.h"
#include "board/engine/services/GachaCurrency.h"
#include "save/features/MPGachaData.h"

class IGachaBaseData;

/// The seasonal draws.
class ModuleGacha final : public CampEngineModule, public GachaCurrency {
public:
    // TODO(events/temple_gacha)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    void AddCurrency(int /*count*/, const std::string& /*source*/) override {}
    /// The player's record of the running gacha, or null.
    std::shared_ptr<MPGachaData::GachaUserData> GetUserData() const { return nullptr; }  // TODO(events/temple_gacha)
    /// The time from the running gacha's start, in UTC, to the module's present time.
    TimeSpan GetCurrentDateTime() const { return {}; }  // TODO(events/temple_gacha)
    /// The design of the running gacha, or null.
    const IGachaBaseData* CurrentGachaData() const { return nullptr; }  // TODO(events/temple_gacha)
};
