/*
 * Keeps the player's progress through three prompts and decides from it whether the review and
 * pricing signs may go up. The review and like managers read their values from the preferences in
 * Initialize, then work from their fields and write changes through as text. The pricing manager
 * keeps its step in the saved game instead and reads it again before each use. Stored numbers are
 * checked on the way in, so that a damaged one cannot become an invalid step or time.
 */
#include "base/text/Parse.h"
#include "core/PlayerPrefsManager.h"
#include "core/SavedGame.h"
#include "core/prompts/LikeDelivationManager.h"
#include "core/prompts/PricingPolicyNotiManager.h"
#include "core/prompts/ReviewDelivationManager.h"

namespace {

namespace Prefs = PlayerPrefsManager;

constexpr int ReviewMinMissionLevel = 9;
constexpr int PricingMinMissionLevel = 11;

/// A stored number; text that does not read as one, from the device or the cloud, counts as 0.
template <typename T>
T StoredNumber(std::string_view key) {
    return Text::TryParse<T>(Prefs::GetString(key, "0")).value_or(0);
}

/// A stored enumeration: a number out of its range counts as its first value.
template <typename E>
E StoredStep(std::string_view key) {
    const int number = StoredNumber<int>(key);
    // REVIEW_STEP has five values, so a stored 4 gives EVALUATE, while 5 or -1 gives NONE.
    return number >= 0 && number < static_cast<int>(EnumValues<E>().size()) ? static_cast<E>(number) : E{};
}

/// The ticks of a stored time; a negative or impossible one counts as never.
std::int64_t StoredTicks(std::string_view key) {
    const std::int64_t ticks = StoredNumber<std::int64_t>(key);
    // The bound is checked here because Initialize builds a DateTime straight from the result.
    return ticks >= 0 && ticks <= DateTime::MaxValue().Ticks() ? ticks : 0;
}

void Store(std::string_view key, std::int64_t number) {
    Prefs::SetString(key, std::to_string(number));
}

/// The wait after `count` answers, or none when the count is out of the table.
std::optional<std::int32_t> LaterWait(const std::array<std::int32_t, 5>& waits, int count) {
    // The count comes from storage and keeps growing with the answers, so it can pass the end of
    // the table.
    if (count < 0 || count >= static_cast<int>(waits.size())) return std::nullopt;
    return waits[count];
}

}  // namespace

// The review prompt.

void ReviewDelivationManager::Initialize() {
    _reviewStep = StoredStep<REVIEW_STEP>(Prefs::REVIEW_STEP);
    _reviewState = StoredStep<REVIEW_STATE>(Prefs::REVIEW_STATE);
    _reviewCount = std::max(0, StoredNumber<int>(Prefs::REVIEW_COUNT));
    _laterTimeData = StoredTicks(Prefs::REVIEW_LATER_TIME);
    _laterTime = DateTime(_laterTimeData);
}

bool ReviewDelivationManager::IsFirstReviewStep() const {
    // SetReviewStep renews _laterTime but not _laterTimeData, so this half goes by the time that
    // Initialize read, even after an answer in this session.
    return _reviewStep == REVIEW_STEP::NONE || (_reviewStep == REVIEW_STEP::WOODSIGN && _laterTimeData == 0);
}

bool ReviewDelivationManager::IsAbleWoodSign() const {
    if (ServiceSlot<SavedGame>::Require().MissionLevel() < ReviewMinMissionLevel) return false;
    if (_reviewStep == REVIEW_STEP::NONE) return true;
    // A sign already put up (WOODSIGN) or a review given (EVALUATE) rules out another; only the
    // two refusals lead on to the wait.
    if (_reviewStep != REVIEW_STEP::HATE && _reviewStep != REVIEW_STEP::LATER) return false;
    // The count already includes the last answer. After the first it is 1, which gives 259200
    // seconds or 3 days; after the fourth, 1036800 seconds or 12 days. After the fifth it is 5,
    // outside the table, so there is no wait and no sign.
    const auto wait = LaterWait(LATER_NEXT_TIME_ARR, _reviewCount);
    return wait && (DateTime::UtcNow() - _laterTime).TotalSeconds() >= *wait;
}

void ReviewDelivationManager::SetReviewStep(REVIEW_STEP step) {
    Store(Prefs::REVIEW_STEP, static_cast<int>(step));
    // Only a refusal restarts the wait; the other steps leave the time of the last one as it was.
    if (step == REVIEW_STEP::HATE || step == REVIEW_STEP::LATER) {
        _laterTime = DateTime::UtcNow();
        Store(Prefs::REVIEW_LATER_TIME, _laterTime.Ticks());
    }
    _reviewStep = step;
    SetState(step);
}

void ReviewDelivationManager::SetState(REVIEW_STEP step) {
    _reviewState = REVIEW_STATE::NONE;
    switch (step) {
        case REVIEW_STEP::HATE:
            SaveReviewCount();
            _reviewState = REVIEW_STATE::HATE;
            break;
        case REVIEW_STEP::LATER:
            SaveReviewCount();
            _reviewState = REVIEW_STATE::LATER;
            break;
        case REVIEW_STEP::EVALUATE: _reviewState = REVIEW_STATE::REVIEWED; break;
        default: break;
    }
}

void ReviewDelivationManager::SaveReviewCount() {
    // Raises the count before storing it, so the field and the stored text agree.
    Store(Prefs::REVIEW_COUNT, ++_reviewCount);
}

// The like prompt.

void LikeDelivationManager::Initialize() {
    _likeStep = StoredStep<LIKE_STEP>(Prefs::LIKE_STEP);
    _likeState = StoredStep<LIKE_STATE>(Prefs::LIKE_STATE);
    _likeCount = std::max(0, StoredNumber<int>(Prefs::LIKE_COUNT));
    _laterTimeData = StoredTicks(Prefs::LIKE_LATER_TIME);
    _laterTime = DateTime(_laterTimeData);
}

bool LikeDelivationManager::IsFirstLikeStep() const {
    // As with the review, _laterTimeData holds what Initialize read and is not renewed by an
    // answer.
    return _likeStep == LIKE_STEP::NONE || (_likeStep == LIKE_STEP::WOODSIGN && _laterTimeData == 0);
}

void LikeDelivationManager::SetLikeStep(LIKE_STEP step) {
    Store(Prefs::LIKE_STEP, static_cast<int>(step));
    if (step == LIKE_STEP::LATER) {
        _laterTime = DateTime::UtcNow();
        Store(Prefs::LIKE_LATER_TIME, _laterTime.Ticks());
    }
    _likeStep = step;
    SetState(step);
}

void LikeDelivationManager::SetState(LIKE_STEP step) {
    // Once a LATER has been counted, a step such as WOODSIGN keeps the state of the earlier
    // answer; before that it resets the state to NONE.
    if (_likeCount == 0) _likeState = LIKE_STATE::NONE;
    if (step == LIKE_STEP::EVALUATE) {
        _likeState = LIKE_STATE::LIKED;
        Store(Prefs::LIKE_STATE, static_cast<int>(LIKE_STATE::LIKED));
    } else if (step == LIKE_STEP::LATER) {
        SaveLikeCount();
        _likeState = LIKE_STATE::LATER;
        Store(Prefs::LIKE_STATE, static_cast<int>(LIKE_STATE::LATER));
    }
}

void LikeDelivationManager::SaveLikeCount() {
    Store(Prefs::LIKE_COUNT, ++_likeCount);
}

// The pricing notice.

namespace {

// Serves twice: as the latest joining time that still qualifies, and as the moment after which the
// second sign may go up.
const DateTime PricingPolicyDate(2021, 6, 2, 12);

std::string PricingKey() {
    return Prefs::GetKeyByUID(Prefs::PRICING_POLICY_NOTI);
}

}  // namespace

void PricingPolicyNotiManager::LoadStepData() {
    int stored = 0;
    ServiceSlot<SavedGame>::Require().TryGetKeyValue(PricingKey(), stored, 0);
    // A number outside the enumeration counts as NONE, so the notice starts from its first sign
    // again.
    _step = stored >= 0 && stored < static_cast<int>(EnumValues<PRICING_POLICY_NOTI_STEP>().size())
                ? static_cast<PRICING_POLICY_NOTI_STEP>(stored)
                : PRICING_POLICY_NOTI_STEP::NONE;
}

PRICING_POLICY_NOTI_STEP PricingPolicyNotiManager::GetStep() {
    LoadStepData();
    return _step;
}

bool PricingPolicyNotiManager::IsAbleWoodSign() {
    LoadStepData();
    const auto user = ServiceSlot<SavedGame>::Require().PlayerProfile();
    // Someone who joined exactly at the date still qualifies; only a later time is turned away.
    if (!user || DateTime(user->newMemberTime) > PricingPolicyDate || user->missionLevel < PricingMinMissionLevel) {
        return false;
    }
    // The first sign needs no particular time, the second waits until the date has passed, and
    // after that there are no more.
    switch (_step) {
        case PRICING_POLICY_NOTI_STEP::NONE: return true;
        case PRICING_POLICY_NOTI_STEP::WOODSIGN_1: return DateTime::UtcNow() > PricingPolicyDate;
        case PRICING_POLICY_NOTI_STEP::WOODSIGN_2: return false;
    }
    return false;
}

void PricingPolicyNotiManager::SetNextStep() {
    // Reads the saved step first, so the advance starts from what is stored, not from an older
    // field. WOODSIGN_2 is the end: a further call writes it again unchanged.
    LoadStepData();
    if (_step == PRICING_POLICY_NOTI_STEP::NONE) {
        _step = PRICING_POLICY_NOTI_STEP::WOODSIGN_1;
    } else if (_step == PRICING_POLICY_NOTI_STEP::WOODSIGN_1) {
        _step = PRICING_POLICY_NOTI_STEP::WOODSIGN_2;
    }
    ServiceSlot<SavedGame>::Require().SetKeyValue(PricingKey(), std::to_string(static_cast<int>(_step)));
}
