/*
 * Checks raw key and value rows against one table of known keys and stores them, with their kind,
 * in the settings that the getters read. AddData has to run for all of the event's rows before
 * OverwriteSkinData, which replaces existing values only and would otherwise find nothing to
 * replace.
 */
#include "data/specs/events/EventSettingSpec.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/SRLog.h"
#include "data/raw/EventRows.h"

namespace {

using enum CampSettings::Kind;

// What the code knows about a key: how its text is stored and whether a skin may change it. A new
// setting needs an entry in the table below, or AddData reports its rows as invalid and drops
// them.
struct KnownKey {
    std::string_view key;
    CampSettings::Kind kind;
    // Off by default, so a key is closed to skins unless its entry says otherwise.
    bool isSkinned = false;
};

constexpr bool Skinned = true;

// The kind has to fit the getter: keys read through Number or Point are listed as Number, those
// read through String as String. The camera position and bounds are not skinned, so they stay
// those of the event.
constexpr KnownKey KnownKeys[] = {
    {EventSettingSpec::UNIQUE_ID, Number},
    {EventSettingSpec::QUEST_REWARD_ID, Number},
    {EventSettingSpec::EVENT_NAME_STR_ID, Number},
    {EventSettingSpec::CREATURE_SCRIPT_STR_ID, Number, Skinned},
    {EventSettingSpec::EVENT_START_APPEVENT, Number},
    {EventSettingSpec::EVENT_END_APPEVENT, Number},
    {EventSettingSpec::EVENT_LURE_OBJECTID, Number, Skinned},
    {EventSettingSpec::POS_X, Number},
    {EventSettingSpec::POS_Y, Number},
    {EventSettingSpec::EVENT_CAM_MIN_X, Number},
    {EventSettingSpec::EVENT_CAM_MIN_Y, Number},
    {EventSettingSpec::EVENT_CAM_X, Number},
    {EventSettingSpec::EVENT_CAM_Y, Number},
    {EventSettingSpec::EVENT_BGM_LENGTH, Number, Skinned},
    {EventSettingSpec::EGG_HOLDER_1, Number, Skinned},
    {EventSettingSpec::EGG_HOLDER_2, Number, Skinned},
    {EventSettingSpec::INTERNAL_NAME, String, Skinned},
    {EventSettingSpec::EVENT_COLOR, String, Skinned},
    {EventSettingSpec::EVENT_BGM, String, Skinned},
    {EventSettingSpec::EVENT_AMBIENT, String, Skinned},
};

/// Tables may hold these, but nothing reads them.
constexpr std::string_view IgnoredKeys[] = {"EVENT_UIONETIMEOFFERBUTTON",
                                            "EVENT_POPUPPROGRESS",
                                            "EVENT_LOADING",
                                            "EVENT_POPUPCLOSE",
                                            "EVENT_POPUPNOTICE",
                                            "EVENT_POPUPNOTICE2",
                                            "EVENT_POPUPNOTICE3",
                                            "EVENT_FIREBASE_KEY",
                                            "EVENT_FIREBASE_NODE_NAME",
                                            "EVENT_ONETIMEOFFER",
                                            "UIEVENTBUTTON",
                                            "EVENT_BG",
                                            "EVENT_TOPBARS"};

// The pointer leads into the constant table, so it stays valid for the whole run; null means that
// the key is unknown.
const KnownKey* FindKey(std::string_view key) {
    const auto* found = std::ranges::find(KnownKeys, key, &KnownKey::key);
    return found != std::end(KnownKeys) ? found : nullptr;
}

}  // namespace

void EventSettingSpec::AddData(const Raw_EventSettingSpec& row) {
    const std::string& key = OrEmpty(row.key);
    const std::string& value = OrEmpty(row.value);
    // Leaves before the checks below, so empty and ignored keys are never logged, however often
    // they occur.
    if (key.empty() || std::ranges::count(IgnoredKeys, key) > 0) return;

    // Only known keys are ever stored, so this branch reports a repeated known key, while an
    // unknown one is logged as invalid each time. When EVENT_THEME_COLOR comes twice, the second
    // row is logged and the first colour stays.
    if (_specs.Contains(key)) {
        SRLog::LogErrorFormat("[ EventSettingSpec::AddData - Failed ] More contains Key : {}", key);
    } else if (const KnownKey* known = FindKey(key)) {
        _specs.Set(key, value, known->kind);
    } else {
        SRLog::LogErrorFormat("[ EventSettingSpec::AddData - Failed ] Invalid Key : {}, value : {}", key, value);
    }
}

void EventSettingSpec::OverwriteSkinData(const Raw_EventSettingSpec& row) {
    const std::string& key = OrEmpty(row.key);
    const KnownKey* known = FindKey(key);
    // All three tests must hold: the key is known, open to skins, and already set by the event.
    // Any other row is passed over without a log, in contrast to AddData.
    if (known && known->isSkinned && _specs.Contains(key)) _specs.Set(key, OrEmpty(row.value), known->kind);
}

Color EventSettingSpec::ImgEventColor() const {
    // The setting holds the digits without the leading sign, so "FF8800" is parsed as "#FF8800".
    // Text that does not parse falls back to the default colour instead of failing.
    return Color::TryParse("#" + _specs.String(EVENT_COLOR)).value_or(Color{});
}

// A partial summary: the camera bounds, the ambient sound, the music length and the egg holders
// are left out.
std::string EventSettingSpec::ToString() const {
    return fmt::format("{}, {}, {} \n{}, {}, {} \n{}, {}, {} \n{}, {}", EventUID(), EventQuestRewardID(),
                       EventNameStringID(), EventCreatureScriptStringID(), EventStartStringID(), EventEndStringID(),
                       EventLureObjectID(), PointText(EventCameraPos()), EventIntervalName(), EventBGM(),
                       ImgEventColor().ToHex());
}
