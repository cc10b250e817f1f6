#pragma once

#include <string>
#include <string_view>

#include "base/Color.h"
#include "data/specs/camps/CampSettings.h"

struct Raw_EventSettingSpec;

/// The settings of one event: its id, texts, camera, sound and colour. A skin may replace some of them.
class EventSettingSpec {
public:
    static constexpr std::string_view UNIQUE_ID = "EVENT_UNIQUE_ID";
    static constexpr std::string_view QUEST_REWARD_ID = "EVENT_QUEST_REWARD_ID";
    static constexpr std::string_view EVENT_NAME_STR_ID = "EVENT_NAME_STRING_ID";
    static constexpr std::string_view CREATURE_SCRIPT_STR_ID = "EVENT_PROGRESS_POPUP_STRING_ID";
    static constexpr std::string_view EVENT_START_APPEVENT = "EVENT_PUSH_LOCAL_EVENT_START_STRING_ID";
    static constexpr std::string_view EVENT_END_APPEVENT = "EVENT_PUSH_LOCAL_EVENT_BEFORE_END_STRING_ID";
    static constexpr std::string_view EVENT_LURE_OBJECTID = "EVENT_LURE_OBJECT_ID";
    static constexpr std::string_view POS_X = "EVENT_CAMERA_POSITION_X";
    static constexpr std::string_view POS_Y = "EVENT_CAMERA_POSITION_Y";
    static constexpr std::string_view INTERNAL_NAME = "EVENT_NAME_INTERNAL";
    static constexpr std::string_view EVENT_COLOR = "EVENT_THEME_COLOR";
    static constexpr std::string_view EVENT_BGM = "EVENT_SOUND_BGM";
    static constexpr std::string_view EVENT_CAM_MIN_X = "EVENT_CAMERA_BOUND_MIN_X";
    static constexpr std::string_view EVENT_CAM_MIN_Y = "EVENT_CAMERA_BOUND_MIN_Y";
    static constexpr std::string_view EVENT_CAM_X = "EVENT_CAMERA_BOUND_X";
    static constexpr std::string_view EVENT_CAM_Y = "EVENT_CAMERA_BOUND_Y";
    static constexpr std::string_view EVENT_AMBIENT = "EVENT_SOUND_AMBI";
    static constexpr std::string_view EVENT_BGM_LENGTH = "EVENT_SOUND_PLAYTIME";
    static constexpr std::string_view EGG_HOLDER_1 = "EGG_HOLDER_1";
    static constexpr std::string_view EGG_HOLDER_2 = "EGG_HOLDER_2";

    /// The first value of a key stays.
    void AddData(const Raw_EventSettingSpec& row);
    /// Never adds a setting that the event lacks.
    void OverwriteSkinData(const Raw_EventSettingSpec& row);

    int EventUID() const { return _specs.Number(UNIQUE_ID); }
    int EventQuestRewardID() const { return _specs.Number(QUEST_REWARD_ID); }
    int EventNameStringID() const { return _specs.Number(EVENT_NAME_STR_ID); }
    /// The text of the progress popup.
    int EventCreatureScriptStringID() const { return _specs.Number(CREATURE_SCRIPT_STR_ID); }
    /// The notifications at the start and shortly before the end.
    int EventStartStringID() const { return _specs.Number(EVENT_START_APPEVENT); }
    int EventEndStringID() const { return _specs.Number(EVENT_END_APPEVENT); }
    int EventLureObjectID() const { return _specs.Number(EVENT_LURE_OBJECTID); }
    int EventEggHolder_1() const { return _specs.Number(EGG_HOLDER_1); }
    int EventEggHolder_2() const { return _specs.Number(EGG_HOLDER_2); }
    /// The event's internal name.
    std::string EventIntervalName() const { return _specs.String(INTERNAL_NAME); }
    /// White unless a valid colour is set.
    Color ImgEventColor() const;

    /// The cell that the camera starts on, and its bounds in world units.
    Vec2Int EventCameraPos() const { return _specs.Point(POS_X, POS_Y); }
    Vec2Int EventCameraMinSize() const {
        return _specs.Point(EVENT_CAM_MIN_X, EVENT_CAM_MIN_Y, CampSettings::DefaultCameraMin);
    }
    Vec2Int EventCameraSize() const { return _specs.Point(EVENT_CAM_X, EVENT_CAM_Y); }

    std::string EventBGM() const { return _specs.String(EVENT_BGM); }
    int EventBGMLength() const { return _specs.Number(EVENT_BGM_LENGTH); }
    std::string EventAmbientSoud() const { return _specs.String(EVENT_AMBIENT); }

    std::string ToString() const;

private:
    CampSettings _specs;
};
