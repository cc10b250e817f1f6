// The events of the diamond pass purchase and of the season quests that the diamond and weekly passes share.

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "analytics/sources/DiamondPassState.h"
#include "base/text/Parse.h"
#include "core/ServiceSlot.h"
#include "core/services/AppEventException.h"
#include "core/services/FirebaseWrapper.h"

namespace {

// Builds and sends the diamond pass purchase event and the season quest events. Each public sender
// at the end hands its arguments to `SendKept` with an event type, whose `Fill` sets the keys and,
// for some events, a value to sum. The season quest events share a template base that reads the
// premium flag and the season's length from the one DiamondPassState service, so that service has
// to be registered before an event using them is filled. Milestones arrive as zero-based indexes,
// and the season quest events add 1 before sending them.
const DiamondPassState& DiamondPass() {
    return ServiceSlot<DiamondPassState>::Require();
}

struct DiamondPassPurchases : AppEvent<DiamondPassPurchases> {
    static constexpr char APPEVENT_NAME[] = "DIAMOND_PASS_PURCHASES_10";

    void Fill(int beforeDiamond, std::string_view price, int lastClearedMilestoneIndex) {
        const std::optional<float> value = Text::TryParse<float>(price);
        // A price that can't be parsed doesn't stop the event. The failure is reported to Firebase
        // and filling goes on.
        if (!value) {
            constexpr char message[] = "priceDollar parsing failed";
            // The key is set before the exception is logged, so that the report carries the raw
            // price text. The same message serves as key name and exception text.
            FirebaseWrapper::SetCustomKey(message, price);
            FirebaseWrapper::LogException(AppEventException(message));
        }
        SetParam(AppEvtParamType::PLAYER_TOTAL_SPENT_IN_DOLLAR);
        SetParam(AppEvtParamType::PLAYER_TOTAL_PURCHASE_COUNT);
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_LAST_PURCHASE);
        SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", beforeDiamond);
        SharedKeys::SetAreaAndCreatures(*this);
        // Sent without adding 1, unlike the steps of the season quest events, so index 4 goes out
        // as 4.
        Set("COUNT_OF_QUEST_COMPLETED", lastClearedMilestoneIndex);
        // An unparsed price counts as 0 in the sum, while a price of "9.99" adds 9.99.
        SetValueToSum(value.value_or(0));
    }
};

/// The season quests report whether or not the social platform is ready. Whichever pass sends them, the diamond
/// pass tells whether its premium pass is held and how long the season has run.
template <typename Event>
struct SeasonQuestEvent : AppEvent<Event, false> {
    // `this->` is required here: the base class depends on the template parameter, so an
    // unqualified `SetYesNo` wouldn't be looked up in it.
    void FillPremium() { this->SetYesNo("IS_DIAMOND_PASS_ACTIVATED", DiamondPass().HasPremiumPass()); }
    void SumSeasonDays() { this->SetValueToSum(DiamondPass().GetDaysSinceFirstQuestProgress()); }
};

struct SeasonQuestStarted : SeasonQuestEvent<SeasonQuestStarted> {
    static constexpr char APPEVENT_NAME[] = "SEASON_QUEST_STARTED_10";

    void Fill() {
        SharedKeys::SetProgress(*this);
        SharedKeys::SetAreaAndCreatures(*this);
    }
};

struct SeasonQuestCompleteAQuest : SeasonQuestEvent<SeasonQuestCompleteAQuest> {
    static constexpr char APPEVENT_NAME[] = "SEASON_QUEST_COMPLETE_A_QUEST_10";

    void Fill(int milestoneIndex) {
        SharedKeys::SetProgress(*this);
        // Turns the zero-based index into a step counted from 1: index 0 is sent as step 1.
        Set("STEP", milestoneIndex + 1);
        SharedKeys::SetAreaAndCreatures(*this);
        SumSeasonDays();
    }
};

struct SeasonQuestCompleteAllQuest : SeasonQuestEvent<SeasonQuestCompleteAllQuest> {
    static constexpr char APPEVENT_NAME[] = "SEASON_QUEST_COMPLETE_ALL_QUEST_10";

    void Fill() {
        SharedKeys::SetProgress(*this);
        // The premium flag is read from the service when the event is filled, so it tells the
        // state at completion, not at the start of the season.
        FillPremium();
        SharedKeys::SetAreaAndCreatures(*this);
        SumSeasonDays();
    }
};

struct SeasonQuestGotAReward : SeasonQuestEvent<SeasonQuestGotAReward> {
    static constexpr char APPEVENT_NAME[] = "SEASON_QUEST_GOT_A_REWARD_10";

    void Fill(int milestoneIndex, bool isPremiumPass) {
        SharedKeys::SetProgress(*this);
        // Pads the step to two digits: index 4 on the premium side gives "DIAMOND PASS 05", index
        // 9 on the free side "FREE PASS 10". Steps from 100 on simply grow to three digits.
        Set("SEASON_QUEST_REWARD_STEP",
            fmt::format("{} {:02}", isPremiumPass ? "DIAMOND PASS" : "FREE PASS", milestoneIndex + 1));
        // Separate from the text above: `isPremiumPass` picks the label of the claimed reward,
        // while this tells whether the player holds the premium pass. A free reward can therefore
        // go out with the pass held.
        FillPremium();
        SharedKeys::SetAreaAndCreatures(*this);
    }
};

}  // namespace

void AppEventManager::SendDiamondPassPurchases(int beforeDiamond, std::string_view price,
                                               int lastClearedMilestoneIndex) {
    // The price is passed on as text and parsed only in `Fill`, so a caller gets no sign of a bad
    // price.
    SendKept<DiamondPassPurchases>(beforeDiamond, price, lastClearedMilestoneIndex);
}

void AppEventManager::SendSeasonQuestStarted() {
    SendKept<SeasonQuestStarted>();
}

void AppEventManager::SendSeasonQuestCompleteAQuest(int milestoneIndex) {
    SendKept<SeasonQuestCompleteAQuest>(milestoneIndex);
}

void AppEventManager::SendSeasonQuestCompleteAllQuest() {
    SendKept<SeasonQuestCompleteAllQuest>();
}

void AppEventManager::SendSeasonQuestGotAReward(int milestoneIndex, bool isPremiumPass) {
    // The index is passed on zero-based. Adding 1 here as well would shift each reported step by
    // one.
    SendKept<SeasonQuestGotAReward>(milestoneIndex, isPremiumPass);
}
