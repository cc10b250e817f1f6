#pragma once

#include <memory>
#include <string>

#include "base/time/TimeSpan.h"
#include "board/engine/services/GachaCurrency.h"
#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"
#include "save/features/MPGachaData.h"

class IGachaBaseData;

/// The seasonal draws.
class ModuleGacha final : public CampEngineModule, public GachaCurrency {
public:
    // TODO(events/temple_gacha)
    void Construct() override { _state = ServiceSlot<GachaState>::Binding(*this); }
    void Init() override {}
    void Release() override {}
    void Destroy() override { _state = {}; }

    void AddCurrency(int /*count*/, const std::string& /*source*/) override {}
    bool GetActiveState() const override { return false; }  // TODO(events/temple_gacha)
    /// The player's record of the running gacha, or null.
    // TODO(events/temple_gacha)
    std::shared_ptr<MPGachaData::GachaUserData> GetUserData() const override { return nullptr; }
    /// The time from the running gacha's start, in UTC, to the module's present time.
    TimeSpan GetCurrentDateTime() const override { return {}; }  // TODO(events/temple_gacha)
    /// The design of the running gacha, or null.
    const IGachaBaseData* CurrentGachaData() const override { return nullptr; }  // TODO(events/temple_gacha)

private:
    /// Offers the running gacha to its events from `Construct` to `Destroy`.
    ServiceSlot<GachaState>::Binding _state;
};
