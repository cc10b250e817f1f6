/*
 * Fixes the strings under which events, their parameters and some parameter values are reported,
 * and defines the reply and key types that go with the analytics service. The constants are plain
 * character arrays, so the compiler does not tell an event name from a parameter name. Some
 * strings stand under two constants, and changing one of a pair leaves the other as it was.
 */
#pragma once

#include <string>

#include "base/codec/Fields.h"

namespace Velmora::Analytics {

/// The platform's shared names of events and parameters. `Goal` and `RemainGoal` take a goal's number after them.
namespace AppEventConst {

// Being inline, each array is one object across the whole program. Comparing two of them with ==
// compares addresses, so compare text through std::string or std::string_view.
inline constexpr char SessionStart[] = "session_start";
inline constexpr char Register[] = "registered";
inline constexpr char RegisterInGame[] = "registered_ingame";
inline constexpr char GameReady[] = "game_ready";
// The analytics test component sends level_start, level_clear and purchase as literals of its own,
// so a change to these constants does not reach it.
inline constexpr char LevelStart[] = "level_start";
inline constexpr char LevelClear[] = "level_clear";
inline constexpr char LevelFail[] = "level_fail";
inline constexpr char Purchase[] = "purchase";
// The same string as LevelIdParamName; an event that carried both would have two parameters under
// one key.
inline constexpr char Level[] = "level";
inline constexpr char Price[] = "price";
inline constexpr char PurchaseFailedReason[] = "purchase_failed_reason";
inline constexpr char PurchaseInitiated[] = "purchase_initiated";
// Also the beginning of purchase_failed_reason, so a search by prefix finds both.
inline constexpr char PurchaseFailed[] = "purchase_failed";
inline constexpr char DailyBonusEventName[] = "daily_bonus";
inline constexpr char ItemUsed[] = "item_used";
inline constexpr char ElapsedTimeParamName[] = "elapsed_time";
inline constexpr char LevelIdParamName[] = "level";
inline constexpr char ProgressParamName[] = "progress";
inline constexpr char OutOfMovesEventName[] = "out_of_moves";
inline constexpr char ReasonEventName[] = "reason";
inline constexpr char MovesEventName[] = "moves";
inline constexpr char UsedMovesEventName[] = "used_moves";
inline constexpr char RemainMovesEventName[] = "remain_moves";
inline constexpr char LevelQuitEventName[] = "level_quit";
inline constexpr char LevelRetry[] = "level_retry";
// Separate from ItemUsed: the string says booster where the constant says item.
inline constexpr char InGameItemUsedEventName[] = "ingame_booster_used";
inline constexpr char RewardedAdImpressionEventName[] = "reward_ads_impression";
inline constexpr char RewardedAdFinishedEventName[] = "reward_ads_finished";
inline constexpr char RewardedAdCanceledEventName[] = "reward_ads_canceled";
inline constexpr char InterstitialAdImpressionEventName[] = "interstitial_ads_impression";
inline constexpr char DailySpinEventName[] = "daily_spin";
inline constexpr char HardCurrencySpentEventName[] = "hard_currency_spent";
inline constexpr char HardCurrencyEarnedEventName[] = "hard_currency_earned";
inline constexpr char SoftCurrencySpentEventName[] = "soft_currency_spent";
inline constexpr char SoftCurrencyEarnedEventName[] = "soft_currency_earned";
// A prefix, not a full name: with 3 appended it gives goal_3, the same string as Goal3. Ready-made
// names exist for goals 1 to 4, and a fifth has to be built from the prefix.
inline constexpr char Goal[] = "goal_";
inline constexpr char RemainGoal[] = "remain_goal_";
inline constexpr char Goal1[] = "goal_1";
inline constexpr char RemainGoal1[] = "remain_goal_1";
inline constexpr char Goal2[] = "goal_2";
inline constexpr char RemainGoal2[] = "remain_goal_2";
inline constexpr char Goal3[] = "goal_3";
inline constexpr char RemainGoal3[] = "remain_goal_3";
inline constexpr char Goal4[] = "goal_4";
inline constexpr char RemainGoal4[] = "remain_goal_4";
inline constexpr char CrossPromotionLandedEventName[] = "cross_promo_landed";
inline constexpr char CrossPromoImpressionEventName[] = "cross_promo_impression";
inline constexpr char PlayerMoveDetailEventName[] = "player_move_detail";
// The same string as Price above.
inline constexpr char PriceParamName[] = "price";
inline constexpr char CurrencyParamName[] = "currency";
inline constexpr char UsdPrice[] = "usd_price";
inline constexpr char SkuParamName[] = "sku";
inline constexpr char InternalSkuParamName[] = "internal_sku";
inline constexpr char TypeParamName[] = "type";
inline constexpr char SessionIdParamName[] = "session_id";
inline constexpr char WasClearedParamName[] = "was_cleared";
// Boosters have no prefix constant as goals do, and the number stands in the middle of the name,
// so a fifth booster needs a constant of its own.
inline constexpr char Booster1UsageParamName[] = "booster_1_usage";
inline constexpr char Booster2UsageParamName[] = "booster_2_usage";
inline constexpr char Booster3UsageParamName[] = "booster_3_usage";
inline constexpr char Booster4UsageParamName[] = "booster_4_usage";
inline constexpr char StarsParamName[] = "stars";
inline constexpr char LeftMovesParamName[] = "left_moves";
inline constexpr char IsFinaleSkippedParamName[] = "is_finale_skipped";
inline constexpr char PurposeParamName[] = "purpose";
inline constexpr char ItemIdParamName[] = "item_id";
inline constexpr char QuantityParamName[] = "quantity";
inline constexpr char SourceCategoryParamName[] = "source_category";
inline constexpr char SourceIdParamName[] = "source_id";
inline constexpr char IsPaidSpinParamName[] = "is_paid_spin";
inline constexpr char SpinSourceParamName[] = "source";
// This and the next are values rather than names. The strings differ from the constants: a report
// has to look for normal and purchased, not for free and paid.
inline constexpr char SpinSourceFree[] = "normal";
inline constexpr char SpinSourcePaid[] = "purchased";
inline constexpr char Platform[] = "platform";
inline constexpr char PlatformLogin[] = "platform_login";
inline constexpr char PlatformLogout[] = "platform_logout";
// The same string as SpinSourceParamName, so the event's name has to tell which kind of source is
// meant.
inline constexpr char SourceParamName[] = "source";
inline constexpr char CrossPromoFromParamName[] = "from";
inline constexpr char CrossPromoDestinationParamName[] = "destination";
inline constexpr char ParsingError[] = "parsing_error";
inline constexpr char JsonParsingError[] = "error_json_parsing";
inline constexpr char LoadError[] = "load_error";
// From here on the strings begin with error_ though the constants URL and UID do not show it.
inline constexpr char URL[] = "error_url";
inline constexpr char UID[] = "error_uid";
inline constexpr char ErrorCode[] = "error_code";
inline constexpr char ErrorValue[] = "error_value";
inline constexpr char ErrorMessage[] = "error_message";

}  // namespace AppEventConst

/// The analytics service's reply. The client reads none.
struct AppEventRes {
    std::string Status;
    std::string Error;

    // The lower-case names are the keys in the JSON. Renaming a member leaves them as they are,
    // while changing a string here changes what is read.
    CODEC_FIELDS(Codec::Named("status", Status), Codec::Named("error", Error))
};

/// A store package's key for the analytics service.
class AppApiKey {
public:
    AppApiKey(std::string packageName, std::string apiKey)
        : AppPackageName(std::move(packageName)), ApiKey(std::move(apiKey)) {}

    // The reference points into this object and must not outlive it.
    const std::string& GetPlatformApiKey() const { return ApiKey; }

    // Const members rule out assignment, and moving an AppApiKey copies both strings. To change a
    // key, build a new object.
    const std::string AppPackageName;
    const std::string ApiKey;
};

}  // namespace Velmora::Analytics
