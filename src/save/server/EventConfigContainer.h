#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/codec/Fields.h"
#include "base/time/DateTime.h"
#include "data/specs/events/EventInfo.h"

/// The downloaded schedule of the live event: it returns at a fixed interval, going round a list of kinds and a list
/// of skins.
struct EventConfigContainer {
    static constexpr char AssetKey[] = "EventConfigContainer";

    /// The event that is running, or else the next one once it is less than ten days away.
    std::optional<EventInfo> EventAt(DateTime now) const;

    std::string androidMinVersion = "1.3.96";
    std::string iOSMinVersion = "1.3.96";
    std::string amazonMinVersion = "1.3.96";
    int eventIntervalDays = 14;
    int eventPeriodDays = 3;
    std::vector<int> eventBaseIdList{104, 106, 107, 108};
    std::vector<int> eventSkinIdList{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112};

    // The event from which the others are counted.
    int eventStartSequence = 27;
    DateTime eventStartDate{2021, 12, 24, 21};
    int eventStartBaseId = 108;
    int eventStartSkinId = 109;

    CODEC_FIELDS(androidMinVersion, iOSMinVersion, amazonMinVersion, eventIntervalDays, eventPeriodDays,
                 eventBaseIdList, eventSkinIdList, eventStartSequence, eventStartDate, eventStartBaseId,
                 eventStartSkinId)
};
