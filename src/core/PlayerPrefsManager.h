#pragma once

#include <string>
#include <string_view>

/// The game's way into the preferences. Every key that passes through here gets the user's prefix.
namespace PlayerPrefsManager {

void SetUID(std::string uid);
/// The prefix, an underscore and the key.
std::string GetKeyByUID(std::string_view key);

void SetInt(std::string_view key, int value);
int GetInt(std::string_view key, int defaultValue = 0);
void SetString(std::string_view key, std::string_view value);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// What `LOCAL_LANG` reads as before a language is chosen.
inline constexpr int LANG_EMPTY = -999;

// Keys of the preferences, used with the prefix. They are stored, so the misspelt ones stay as they are.
inline constexpr char AWAKE_AD_CNT[] = "awake_ad_cnt";
inline constexpr char AWAKE_AD_TIME[] = "awake_ad_time";
inline constexpr char AWAKE_AD_TIME_WAIT[] = "awake_ad_time_wait";
inline constexpr char FLOWER_SEED_TUTORIAL_CNT[] = "seed_arrow_cnt";
inline constexpr char MISSION_BOOSTER_COUNT[] = "mission_booster";
inline constexpr char MISSION_BOOSTER_TIME[] = "mission_booster_time";
inline constexpr char QUEST_CHANGE_COUNT[] = "qeust_change";
inline constexpr char QUEST_CHANGE_TIME[] = "qeust_change_time";
inline constexpr char REFRESH_DAILY_STORE_COUNT[] = "refresh_daily_store";
inline constexpr char REFRESH_DAILY_STORE_TIME[] = "refresh_daily_store_time";
inline constexpr char ADS_DIAMOND_COUNT[] = "ads_diamond_count";
inline constexpr char ADS_DIAMOND_TIME[] = "ads_diamond_time";
inline constexpr char REVIEW_STEP[] = "review_step";
inline constexpr char REVIEW_LATER_TIME[] = "review_later_time";
inline constexpr char REVIEW_STATE[] = "review_state";
inline constexpr char REVIEW_COUNT[] = "review_count";
inline constexpr char LIKE_STEP[] = "like_step";
inline constexpr char LIKE_LATER_TIME[] = "like_later_time";
inline constexpr char LIKE_STATE[] = "like_state";
inline constexpr char LIKE_COUNT[] = "like_count";
inline constexpr char CLOUD_DATA_VERSION[] = "cloud_data_version";
inline constexpr char CLOUD_DATA_SAVE_UTC_TIME[] = "cloud_data_save_utc_time";
inline constexpr char NEXT_MISSION_OPEN_TIME_KEY[] = "nmot";
inline constexpr char LAST_LOCAL_SAVE_OPTION[] = "last_local_save_option";
inline constexpr char LOCAL_SAVE_LOG[] = "local_save_log";
inline constexpr char NEW_REPO[] = "NEW_REPO";
inline constexpr char SPECIFICATION[] = "specification";
inline constexpr char SPECIFICATION_REF[] = "specification_ref";
inline constexpr char DONT_SHOW_DONATION_POPUP[] = "dont_show_donation_popup";
inline constexpr char SHOW_DISPLAY_TUTO[] = "show_display_tutorial";
inline constexpr char FEVER_ADS_COUNT[] = "FEVER_ADS_COUNT";
inline constexpr char FEVER_ADS_TIME[] = "FEVER_ADS_TIME";
inline constexpr char FEVER_ADS_ISLAND[] = "FEVER_ADS_ISLAND";
inline constexpr char ADS_DIMENSION_COUNT[] = "ads_dimension_count";
inline constexpr char ADS_DIMENSION_TIME[] = "ads_dimension_time";
inline constexpr char ADS_SHOP_SLOT_COUNT[] = "ads_shop_slot_count";
inline constexpr char ADS_SHOP_SLOT_TIME[] = "ads_shop_slot_time";

// Likewise, with an underscore and a number after them.
inline constexpr char EVENT_PREJOINED[] = "event_prejoined";
inline constexpr char EVENT_PREJOINED_REWARDED[] = "event_prejoined_rewarded";
inline constexpr char DIAMOND_PASS_NEW_SEASON[] = "diamond_pass_new_season";

// Used both with the prefix and without it.
inline constexpr char IS_SHOW_REWARD_AD[] = "is_show_reward_ad";
inline constexpr char SHOW_REWARD_AD_COUNT[] = "show_reward_ad_count";

// Used without the prefix.
inline constexpr char LOCAL_LANG[] = "localLang";
inline constexpr char NEED_FORCING_UPDATE[] = "need_forcing_update";

// Keys of the saved key-value store, used with the prefix.
inline constexpr char SOUND_BGM[] = "sound_bgm";
inline constexpr char SOUND_SFX[] = "sound_sfx";
inline constexpr char PRICING_POLICY_NOTI[] = "pricing_policy_noti_step";

// Keys of the saved key-value store, used without it.
inline constexpr char OPTION_MERGE_COMBO[] = "merge_combo";
inline constexpr char OPTION_MERGE_OVERLAP[] = "merge_overlap";
inline constexpr char OPTION_CONSUME_CONFIRM[] = "consume_confirm";
inline constexpr char ADS_REWARD_2[] = "1361_ADS_REWARD";
inline constexpr char IOS_EVENT12_REWARD[] = "1384_IOS_REWARD";

}  // namespace PlayerPrefsManager
