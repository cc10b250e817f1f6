#pragma once

#include <cstdint>
#include <memory>

#include "base/EnumNames.h"
#include "base/OrderedMap.h"
#include "save/containers/ContainerBase.h"

NAMED_ENUM(AttendanceType, None, Basic);

/// Progress through the daily attendance rewards.
struct MPAttendanceData : Cloneable<MPAttendanceData> {
    struct ActiveAttendanceUserData {
        /// The schedule that the progress belongs to.
        int id = 0;
        int attendanceCount = 0;
        int lastRewardDayId = 0;
        /// The last claim, in UTC ticks.
        std::int64_t earnTick = 0;

        CODEC_FIELDS(id, attendanceCount, lastRewardDayId, earnTick)
    };

    void Clear() { ActiveAttendanceData.clear(); }

    OrderedMap<AttendanceType, std::shared_ptr<ActiveAttendanceUserData>> ActiveAttendanceData;

    CODEC_FIELDS(ActiveAttendanceData)
};
