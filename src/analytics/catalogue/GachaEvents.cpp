// The events of the seasonal gacha. They report whether or not the social platform is ready, and each send starts
// from an empty event.

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "analytics/sources/GachaState.h"
#include "analytics/sources/IGachaBaseData.h"
#include "core/ServiceSlot.h"
#include "data/specs/shops/ProductSpecs.h"

namespace {

/// The last step that has prizes.
constexpr int FinalStep = 5;

// Looked up on each call, so no reference is held between events.
const GachaState& Gacha() {
    return ServiceSlot<GachaState>::Require();
}

/// The player's record of the running gacha; throws without one.
std::shared_ptr<MPGachaData::GachaUserData> RequireGachaUser() {
    auto user = Gacha().GetUserData();
    if (!user) throw std::runtime_error("no gacha record");
    return user;
}

/// Most gacha events tell the player's progress first and their area and creatures last.
template <typename Event>
struct GachaAppEvent : AppEvent<Event, false> {
    // The common opening of the earned and spent events. The caller adds its own keys afterwards
    // and finishes with the area and creatures.
    void FillCurrency(int amount, int beforeCurrency) {
        // The base class depends on the template parameter, so its members are found only through
        // this->. The events derived below are not templates and can call them directly.
        this->SetParam(AppEvtParamType::PLAYER_TOTAL_SPENT_IN_DOLLAR);
        SharedKeys::SetProgress(*this);
        this->Set("HOW_MANY_CURRENCY", amount);
        this->Set("PLAYER_CURRENCY_BALANCE_BEFORE_EVENT", beforeCurrency);
    }
    // Identifies the pack for the purchase and delay events; both call it before adding their own
    // keys.
    void FillPack(const GachaPackShopSpec& spec) {
        this->Set("product_id", spec.PID);
        this->Set("price", spec.Price);
    }
};

struct GachaEventTeaserShow : GachaAppEvent<GachaEventTeaserShow> {
    static constexpr char APPEVENT_NAME[] = "GachaEvent_Teaser_Show";

    // Carries only the last cleared mission and the total creature power, without the wider
    // progress and area keys that most gacha events share.
    void Fill() {
        SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
    }
};

struct GachaEventOpenAppEvent : GachaAppEvent<GachaEventOpenAppEvent> {
    static constexpr char APPEVENT_NAME[] = "GATCHA_EVENT_OPEN";

    void Fill() {
        SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        SharedKeys::SetAreaAndCreatures(*this);
    }
};

struct GachaQuestClearedAppEvent : GachaAppEvent<GachaQuestClearedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "GATCHA_QUEST_CLEARED";

    // The record comes from the caller, which has already checked it, so this event does not look
    // it up and cannot throw for a missing one through RequireGachaUser.
    void Fill(const MPGachaData::GachaUserData& user, int day, GachaQuestType type, int gachaCount) {
        SharedKeys::SetProgress(*this);
        Set("STAGE_INDEX", day);
        Set("QUEST_TYPE", type);
        Set("GATCHA_PROGRESS_NOW", user.GachaCurrentStep);
        Set("EVENT_GATCHA_COUNT", gachaCount);
        SharedKeys::SetAreaAndCreatures(*this);
    }
};

struct GachaProgressClearedAppEvent : GachaAppEvent<GachaProgressClearedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "GATCHA_PROGRESS_CLEARED";

    void Fill(const GachaRewardData& result, int gachaCount) {
        SharedKeys::SetProgress(*this);
        // The record is expected to have moved on to the next step by now, so the cleared step is
        // one less: a record at step 3 reports 2. Sending before the record advances would report
        // a step too low.
        Set("GATCHA_PROGRESS_COMPLETE", RequireGachaUser()->GachaCurrentStep - 1);
        Set("reward_id", result.RewardId);
        Set("EVENT_GATCHA_COUNT", gachaCount);
        SharedKeys::SetAreaAndCreatures(*this);
    }
};

struct GachaCurrencyEarnAppEvent : GachaAppEvent<GachaCurrencyEarnAppEvent> {
    static constexpr char APPEVENT_NAME[] = "GATCHA_CURRENCY_EARNED";

    void Fill(int amount, int beforeCurrency, std::string_view source, int gachaCount) {
        FillCurrency(amount, beforeCurrency);
        Set("EARNED_BY", source);
        Set("EVENT_GATCHA_COUNT", gachaCount);
        // Read from the record at the time of sending, while the amounts and the gacha count are
        // the caller's. Without a record this throws before the event is complete.
        Set("GATCHA_PROGRESS_NOW", RequireGachaUser()->GachaCurrentStep);
        SharedKeys::SetAreaAndCreatures(*this);
    }
};

struct GachaCurrencySpentAppEvent : GachaAppEvent<GachaCurrencySpentAppEvent> {
    static constexpr char APPEVENT_NAME[] = "GATCHA_CURRENCY_SPENT";

    void Fill(int amount, int beforeCurrency, int gachaCount, int index, bool isCleared) {
        FillCurrency(amount, beforeCurrency);
        Set("EVENT_GATCHA_COUNT", gachaCount);
        Set("GATCHA_PROGRESS_NOW", RequireGachaUser()->GachaCurrentStep);
        // Turns a zero-based index into a code that starts at 1, so index 0 is reported as 1.
        Set("REWARD_CODE", index + 1);
        Set("PROGRESS_CLEARED", isCleared);
        SharedKeys::SetAreaAndCreatures(*this);
    }
};

struct GachaFinalRewardEarnAppEvent : GachaAppEvent<GachaFinalRewardEarnAppEvent> {
    static constexpr char APPEVENT_NAME[] = "GATCHA_FINAL_REWARD_EARNED";

    void Fill(int gachaCount, const IGachaBaseData* currentGachaData) {
        SharedKeys::SetProgress(*this);
        // As with a cleared step, this counts on the record having advanced: after the last prize
        // step, 5, the record stands at 6 and 5 is reported.
        Set("TOTAL_PROGRESS_CLEARED", RequireGachaUser()->GachaCurrentStep - 1);
        Set("EVENT_GATCHA_COUNT", gachaCount);
        // The pointer is only tested, never read; the time itself comes from the gacha state. When
        // it is null the key is left out, rather than sent with a made-up time.
        if (currentGachaData) {
            Set("clear_time_sec", SharedKeys::WholeSeconds(Gacha().GetCurrentDateTime().TotalSeconds()));
        }
        SharedKeys::SetAreaAndCreatures(*this);
    }
};

/// The limited prizes still open at the current step; -1 without a design or a prize table for the step.
int LimitedRewardCount(const MPGachaData::GachaUserData& user) {
    const IGachaBaseData* design = Gacha().CurrentGachaData();
    if (!design) return -1;
    const int limit = design->GetCurrentStepLimitCount(user.GachaCurrentStep);
    // The -1 has to pass through untouched, or subtracting the prizes already won would turn it
    // into another negative number. With a limit of 10 and 4 prizes won, the result is 6.
    return limit == -1 ? -1 : limit - user.GetCurrentStepRewardCount();
}

struct GachaEventEndAppEvent : GachaAppEvent<GachaEventEndAppEvent> {
    static constexpr char APPEVENT_NAME[] = "GATCHA_EVENT_ENDED";

    void Fill(const MPGachaData::GachaUserData& user) {
        // Reads the player's stored count for one quest type, so the keys below all draw on the
        // same record.
        const auto quest = [&](GachaQuestType type) { return ValueOr(user.QuestData, type); };
        SharedKeys::SetProgress(*this);
        // The step can run past the last one with prizes once everything is cleared. The cap
        // reports 6 as 5 and leaves 3 as 3.
        Set("EVENT_LAST_REWARD_PROGRESS", std::min(user.GachaCurrentStep, FinalStep));
        // Uses the uncapped step, unlike the line above, so a player beyond the last prize step is
        // looked up under that higher step.
        Set("EVENT_LIMITED_REWARD_COUNT", LimitedRewardCount(user));
        // This event takes no gacha count from its caller; the Gacha quest's stored value supplies
        // it.
        Set("EVENT_GATCHA_COUNT", quest(GachaQuestType::Gacha));
        Set("Event_LAST_EGG_QUEST_CLEARED", quest(GachaQuestType::EggMerge));
        Set("Event_LAST_MERGE_QUEST_CLEARED", quest(GachaQuestType::Merge5));
        Set("Event_LAST_RESTORE_QUEST_CLEARED", quest(GachaQuestType::StatueRestore));
        Set("Event_LAST_COMPLETE_QUEST_CLEARED", quest(GachaQuestType::QuestComplete));
        Set("Event_LAST_LOGIN_QUEST_CLEARED", quest(GachaQuestType::Login));
        SharedKeys::SetAreaAndCreatures(*this);
    }
};

struct GachaEvent_Step1Triggered : GachaAppEvent<GachaEvent_Step1Triggered> {
    static constexpr char APPEVENT_NAME[] = "GachaEvent_Step1_GuaranteedReward_Triggered";

    void Fill(int rewardId, int gachaCount) {
        Set("reward_id", rewardId);
        // True at exactly 6 attempts; both 5 and 7 give false. The attempt count is sent as well,
        // so the flag can be compared with it.
        Set("guarantee_triggered", gachaCount == 6);
        Set("gacha_attempt_count", gachaCount);
    }
};

struct GachaEvent_Ad_Watch : GachaAppEvent<GachaEvent_Ad_Watch> {
    static constexpr char APPEVENT_NAME[] = "GachaEvent_Ad_Watch";

    // Both numbers are passed on as given, and no player record is needed.
    void Fill(int watchedTime, int dailyADWatchCount) {
        Set("watched_time", watchedTime);
        Set("daily_ad_watch_count", dailyADWatchCount);
    }
};

struct GachaEvent_Purchase : GachaAppEvent<GachaEvent_Purchase> {
    static constexpr char APPEVENT_NAME[] = "GachaEvent_Purchase";

    // The step and the purchase count come from the caller, so a purchase can be reported even
    // when there is no gacha record.
    void Fill(const GachaPackShopSpec& spec, int currentStep, int purchaseCount) {
        FillPack(spec);
        Set("event_step", currentStep);
        Set("purchase_count_in_event", purchaseCount);
    }
};

struct GachaEvent_Delay_Time : GachaAppEvent<GachaEvent_Delay_Time> {
    static constexpr char APPEVENT_NAME[] = "GachaEvent_Delay_Time";

    // The delay arrives already converted to whole seconds by SendGachaDelay_Time.
    void Fill(const GachaPackShopSpec& spec, int delaySeconds) {
        FillPack(spec);
        Set("purchased_time_sec", delaySeconds);
    }
};

/// The record of a player who has seen the gacha's lesson, or null.
std::shared_ptr<MPGachaData::GachaUserData> UserWhoSawTheLesson() {
    auto user = Gacha().GetUserData();
    // The null test comes first, so the lesson flag is read only from an existing record. Callers
    // need a single null check to cover both a missing record and an unseen lesson.
    return user && user->IsShownTutorial ? user : nullptr;
}

}  // namespace

void AppEventManager::SendGachaTeaserShow() {
    SendFresh<GachaEventTeaserShow>();
}

void AppEventManager::SendGachaEventOpen() {
    SendFresh<GachaEventOpenAppEvent>();
}

void AppEventManager::SendGachaQuestCleared(int day, GachaQuestType type, int gachaCount) {
    Guarded([&] {
        // The lookup runs inside Guarded because it happens before SendFresh is reached. The
        // shared pointer held by the condition keeps the record alive while the event reads it by
        // reference.
        if (const auto user = UserWhoSawTheLesson()) SendFresh<GachaQuestClearedAppEvent>(*user, day, type, gachaCount);
    });
}

void AppEventManager::SendGachaStepCleared(const GachaRewardData& result, int gachaCount) {
    // No lesson check here, unlike the quest event; a missing record shows up only when Fill asks
    // for it.
    SendFresh<GachaProgressClearedAppEvent>(result, gachaCount);
}

void AppEventManager::SendGachaCurrencyEarned(int amount, int beforeCurrency, std::string_view source, int gachaCount) {
    SendFresh<GachaCurrencyEarnAppEvent>(amount, beforeCurrency, source, gachaCount);
}

void AppEventManager::SendGachaCurrencySpent(int amount, int beforeCurrency, int gachaCount, int index,
                                             bool isCleared) {
    SendFresh<GachaCurrencySpentAppEvent>(amount, beforeCurrency, gachaCount, index, isCleared);
}

void AppEventManager::SendGachaFinalRewardEarned(int gachaCount, const IGachaBaseData* currentGachaData) {
    SendFresh<GachaFinalRewardEarnAppEvent>(gachaCount, currentGachaData);
}

void AppEventManager::SendGachaEventEnd(const MPGachaData::GachaUserData* userData) {
    // The caller supplies the record to report on. A player without one, or who never saw the
    // lesson, sends no closing event. The pointer is dereferenced only after this test.
    if (!userData || !userData->IsShownTutorial) return;
    SendFresh<GachaEventEndAppEvent>(*userData);
}

void AppEventManager::SendGachaStep1Trigger(int rewardId, int gachaCount) {
    SendFresh<GachaEvent_Step1Triggered>(rewardId, gachaCount);
}

void AppEventManager::SendGachaAd_Watch(int watchedTime, int dailyADWatchCount) {
    SendFresh<GachaEvent_Ad_Watch>(watchedTime, dailyADWatchCount);
}

void AppEventManager::SendGachaPurchase(const GachaPackShopSpec& spec, int currentStep, int purchaseCount) {
    SendFresh<GachaEvent_Purchase>(spec, currentStep, purchaseCount);
}

void AppEventManager::SendGachaDelay_Time(const GachaPackShopSpec& spec, std::string_view previousPurchaseTime) {
    // The guard covers the parsing and the time arithmetic as well as the send.
    Guarded([&] {
        const std::optional<DateTime> previous = DateTime::TryParse(previousPurchaseTime);
        // Text that does not parse as a date gives no earlier purchase to measure from, so nothing
        // is sent. The return leaves only the lambda.
        if (!previous) return;
        // The earlier time must be in UTC, as it is subtracted from UtcNow; a local time would
        // shift the delay by the zone offset. A purchase 90 seconds ago gives 90.
        const double seconds = (DateTime::UtcNow() - *previous).TotalSeconds();
        SendFresh<GachaEvent_Delay_Time>(spec, SharedKeys::WholeSeconds(seconds));
    });
}
