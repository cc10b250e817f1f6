#pragma once

#include <memory>

#include "base/time/TimeSpan.h"
#include "save/features/MPGachaData.h"

class IGachaBaseData;

/// The running gacha, as its events report it. The gacha provides it while the board's modules exist.
class GachaState {
public:
    virtual ~GachaState() = default;

    /// The player's record of the running gacha, or null.
    virtual std::shared_ptr<MPGachaData::GachaUserData> GetUserData() const = 0;
    /// The time from the running gacha's start, in UTC, to the gacha's present time.
    virtual TimeSpan GetCurrentDateTime() const = 0;
    /// The design of the running gacha, or null.
    virtual const IGachaBaseData* CurrentGachaData() const = 0;
};
