/*
 * Plain records for the event section of a login answer, nested as the answer nests them, with
 * EventDataInfo at the root holding one block each for chest, Easter, attendance and weather. A
 * record names its coded members in CODEC_FIELDS. The two DateTime members of the Easter block are
 * left out of that list, so code that handles the answer has to fill them after decoding.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/codec/Fields.h"
#include "base/time/DateTime.h"

// Gives an inner list a record of its own, so the nested lists of ChestEventData are coded as
// lists of records and not as bare arrays of arrays.
struct IntList {
    std::vector<int> list;

    CODEC_FIELDS(list)
};

/// The schedule and rewards of the chest event. Its times are ISO 8601 texts.
struct ChestEventData {
    int version = 0;
    int event_type = 0;
    std::string notice_time;
    std::string start_time;
    std::string end_time;
    int mission_level = 0;
    int creature_power = 0;
    std::vector<int> reward_need_power_list;
    std::vector<int> reward_object_id_list;
    std::vector<int> purchase_list;
    std::vector<IntList> purchase_reward;
    std::vector<IntList> purchase_reward_count;
    std::vector<IntList> package_trigger_list;
    std::vector<int> merge_effect_list;

    // A member added above takes part in coding only once it is named here too.
    CODEC_FIELDS(version, event_type, notice_time, start_time, end_time, mission_level, creature_power,
                 reward_need_power_list, reward_object_id_list, purchase_list, purchase_reward, purchase_reward_count,
                 package_trigger_list, merge_effect_list)
};

/// One attendance calendar.
struct AttendanceInfo {
    struct AttendanceReward {
        struct AttendanceRewardData {
            int reward_id = 0;
            int reward_count = 0;

            CODEC_FIELDS(reward_id, reward_count)
        };

        int reward_day = 0;
        std::vector<AttendanceRewardData> reward_data;

        CODEC_FIELDS(reward_day, reward_data)
    };

    int attendance_id = 0;
    int priority = 0;
    int is_schedule = 0;
    std::int64_t start_date = 0;
    std::int64_t end_date = 0;
    int reward_condition = 0;
    std::vector<AttendanceReward> rewards;

    CODEC_FIELDS(attendance_id, priority, is_schedule, start_date, end_date, reward_condition, rewards)
};

// A record around the one list, so the calendars sit one level down, at
// `attendance.combinedAttendanceData`.
struct AttendanceData {
    std::vector<AttendanceInfo> combinedAttendanceData;

    CODEC_FIELDS(combinedAttendanceData)
};

struct WeatherData {
    int status = 0;

    CODEC_FIELDS(status)
};

/// The events that the game server schedules itself, as its login answer gives them.
struct EventDataInfo {
    /// Its `time_until` members are in milliseconds from the answer.
    struct EasterEventData {
        struct EasterBMData {
            std::int64_t start_date = 0;
            std::int64_t end_date = 0;
            std::int64_t time_until_start = 0;
            std::int64_t time_until_end = 0;

            CODEC_FIELDS(start_date, end_date, time_until_start, time_until_end)
        };

        bool is_live = false;
        int creature_power = 0;
        std::int64_t start_date = 0;
        std::int64_t end_date = 0;
        // Counted from the answer and not from a calendar date: 90000 means 90 seconds after it.
        std::int64_t time_until_start = 0;
        std::int64_t time_until_end = 0;
        EasterBMData bm;

        /// On the device's UTC clock; worked out when the answer arrives.
        DateTime until_start_time;
        // Holds its default until it is set after decoding, so it must not be read before that.
        DateTime until_end_time;

        CODEC_FIELDS(is_live, creature_power, start_date, end_date, time_until_start, time_until_end, bm)
    };

    ChestEventData chest;
    EasterEventData easter;
    AttendanceData attendance;
    WeatherData weather;

    CODEC_FIELDS(chest, easter, attendance, weather)
};
