// The events of the review and fan-page prompts, the settings toggles and the support button.

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "core/Global.h"
#include "core/prompts/LikeDelivationManager.h"
#include "core/prompts/ReviewDelivationManager.h"
#include "core/utils/TypeAssist.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

namespace {

// Fills and sends the events for the review and fan-page prompts, the community page, the settings
// toggles, the support button and the tracking permission. Template bases hold the keys that a
// group of events shares, and each event adds its name and its own keys in `Fill`. The prompt
// senders check `_hasInit`, then read the diamond balance and send inside `Guarded`. The other
// senders pass their arguments straight to `SendKept`. Review prompts take their request count
// from the review manager and fan-page prompts from the like manager, so the two counts stay
// apart.
bool EverWatchedRewardAd() {
    return AppEventManager::Instance().IsShowRewardAd();
}

/// What a prompt's events share: how often the player was asked, who they are, and what they answered before.
template <typename Event>
struct PromptEvent : AppEvent<Event> {
    // Doesn't read the balance or the request count itself: the caller supplies both, which lets
    // review and fan-page events share it. The state has to be turned into text before the call,
    // since the two families use different enums.
    void FillAsked(int countSoFar, bool withCreatureCount, int diamonds, const std::string& previousState) {
        this->Set("COUNT_REQUEST_SO_FAR", countSoFar);
        this->SetYesNo("DID_PLAYER_EVER_WATCH_REWARD_AD", EverWatchedRewardAd());
        this->Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
        // The object-created events pass true and the popup events pass false, so the creature
        // count is missing from the popup events by choice of the caller.
        if (withCreatureCount) this->Set("PLAYER_TOTAL_CREATURE_COUNT", SharedKeys::TotalCreatureCount());
        this->Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", diamonds);
        this->Set("PREVIOUS_STATE", previousState);
    }
};

// Read while the event is being filled, so the number is whatever the manager holds at that
// moment. A caller that records a new request first changes what is sent.
int ReviewCount() {
    return Global::ReviewMgr().ReviewCount();
}

int LikeCount() {
    return Global::LikeMgr().LikeCount();
}

struct HavingFunPopupCvrAppEvent : PromptEvent<HavingFunPopupCvrAppEvent> {
    static constexpr char APPEVENT_NAME[] = "HAVING_FUN_POPUP_CVR_10";

    void Fill(bool isFun, int diamonds, REVIEW_STATE state) {
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
        // The answer goes out twice: as text here and as the summed value below, 1 for "FUN" and 0
        // for "NOT FUN". The sum over many events is then the number of positive answers.
        Set("INTERACTION", isFun ? "FUN" : "NOT FUN");
        SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        FillAsked(ReviewCount(), false, diamonds, TypeAssist::ToName(state));
        SetValueToSum(isFun ? 1 : 0);
    }
};

struct RatingObjectCreatedAppEvent : PromptEvent<RatingObjectCreatedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "RATING_OBJECT_CREATED_10";

    // Sets no value to sum, since the object's appearance has no answer to count. The placement
    // takes the key that the popups use for the interaction.
    void Fill(int diamonds, REVIEW_STATE state, eRatingObjectCreatedPlacement placement) {
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
        Set("PLACEMENT", TypeAssist::ToName(placement));
        SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        FillAsked(ReviewCount(), true, diamonds, TypeAssist::ToName(state));
    }
};

struct StarRatingPopupCvrAppEvent : PromptEvent<StarRatingPopupCvrAppEvent> {
    static constexpr char APPEVENT_NAME[] = "STAR_RATING_POPUP_CVR_10";

    void Fill(ePlayerInteraction type, eStarRatingCloseBuy closeType, int star, int diamonds, bool goToMarket,
              REVIEW_STATE state) {
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
        Set("INTERACTION", TypeAssist::ToName(type));
        Set("CLOSED_BY", TypeAssist::ToName(closeType));
        // The stars are sent as given and don't affect the summed value. A rating of 5 that
        // doesn't lead to the market still sums 0.
        Set("STAR_RATING", star);
        SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        FillAsked(ReviewCount(), false, diamonds, TypeAssist::ToName(state));
        // Counts moves to the market: of three popups with one such move, the sum is 1.
        SetValueToSum(goToMarket ? 1 : 0);
    }
};

struct FanPageObjectCreatedAppEvent : PromptEvent<FanPageObjectCreatedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "FANPAGE_OBJECT_CREATED_10";

    void Fill(int diamonds, LIKE_STATE state, eRatingObjectCreatedPlacement placement) {
        SharedKeys::SetProgress(*this);
        Set("PLACEMENT", TypeAssist::ToName(placement));
        // Uses the like manager's count. Taking ReviewCount here would compile just as well but
        // mix the two prompts' numbers.
        FillAsked(LikeCount(), true, diamonds, TypeAssist::ToName(state));
    }
};

struct FanPagePopupCvrAppEvent : PromptEvent<FanPagePopupCvrAppEvent> {
    static constexpr char APPEVENT_NAME[] = "FANPAGE_POPUP_CVR_10";

    void Fill(eFanPagePlayerInteraction type, eStarRatingCloseBuy closeType, int diamonds, bool goToMarket,
              LIKE_STATE state) {
        SharedKeys::SetProgress(*this);
        Set("INTERACTION", TypeAssist::ToName(type));
        Set("CLOSED_BY", TypeAssist::ToName(closeType));
        FillAsked(LikeCount(), false, diamonds, TypeAssist::ToName(state));
        // Follows the same rule as the star rating popup: only going on to the market counts as 1,
        // whatever the interaction or the way of closing.
        SetValueToSum(goToMarket ? 1 : 0);
    }
};

struct FanPageButtonAppEvent : AppEvent<FanPageButtonAppEvent> {
    static constexpr char APPEVENT_NAME[] = "Tap_Fanpage_button";

    void Fill() {
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
        SetParam(AppEvtParamType::PLAYER_TOTAL_SPENT_IN_DOLLAR);
        // Without a current event record the power key is left out, and the event goes out with
        // the two parameters above.
        if (Global::DataMgr().CurUserEventData()) Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
    }
};

/// What the community page's events carry: who the player is and what they hold.
template <typename Event>
struct CommunityEvent : AppEvent<Event> {
    // Kept apart from `Fill` so that an event without a chest can reuse these keys.
    void FillHolder() {
        this->SetYesNo("DID_PLAYER_EVER_WATCH_REWARD_AD", EverWatchedRewardAd());
        this->Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
        this->Set("PLAYER_TOTAL_CREATURE_COUNT", SharedKeys::TotalCreatureCount());
        // Reads the user data directly while filling, unlike the prompt events, which get the
        // balance as an argument.
        this->Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", AppEventUtil::RequireUserData()->Diamond);
    }
    // The three chest events inherit this as it is and differ only in their event names, so a key
    // added here reaches all of them.
    void Fill(int chestObjectID) {
        SharedKeys::SetProgress(*this);
        // The ID is sent as text: 1203 becomes "1203".
        this->Set("OBJECT_ID", std::to_string(chestObjectID));
        FillHolder();
    }
};

struct FanpageCodeChestCreatedAppEvent : CommunityEvent<FanpageCodeChestCreatedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "FANPAGE_CODE_CHEST_CREATED_10";
};

struct FanpageCodeChestLinkClickedAppEvent : CommunityEvent<FanpageCodeChestLinkClickedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "FANPAGE_CODE_CHEST_LINK_CLICKED_10";
};

struct FanpageCodeChestOpenedAppEvent : CommunityEvent<FanpageCodeChestOpenedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "FANPAGE_CODE_CHEST_OPENED_10";
};

struct FanpagePopupMoveToFacebookAppEvent : CommunityEvent<FanpagePopupMoveToFacebookAppEvent> {
    static constexpr char APPEVENT_NAME[] = "FANPAGE_POPUP_MOVE_TO_FACEBOOK_10";

    // Hides the inherited `Fill(int)`, since there is no chest to name. The remaining keys are the
    // same as those of the chest events.
    void Fill() {
        SharedKeys::SetProgress(*this);
        FillHolder();
    }
};

/// A settings toggle: what it was switched to, summed as 1 for the second of its two texts.
template <typename Event>
struct ToggleEvent : AppEvent<Event> {
    // `missionLast` only moves the last-mission parameter to the end of the list. Exactly one of
    // the two conditions holds, so the parameter is set once in either case.
    void FillToggle(const char* changedTo, float valueToSum, bool missionLast) {
        this->SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
        this->Set("CHANGED_OPTION_TO", changedTo);
        if (!missionLast) this->SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        this->Set("IS_FIRST_SESSION", AppEventUtil::GetStrIsFirstSession());
        this->Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        this->SetYesNo("DID_PLAYER_EVER_WATCH_REWARD_AD", EverWatchedRewardAd());
        if (missionLast) this->SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        this->SetValueToSum(valueToSum);
    }
    // Switching off is what gets summed: ON gives 0 and OFF gives 1. The four toggles without a
    // `Fill` of their own use this rule.
    void Fill(bool isOn) { FillToggle(isOn ? "ON" : "OFF", isOn ? 0 : 1, false); }
};

struct MergeOptionTapStackLogicAppEvent : ToggleEvent<MergeOptionTapStackLogicAppEvent> {
    static constexpr char APPEVENT_NAME[] = "TAP_STACK_LOGIC_TOGGLE_BUTTON_10";
};

struct MergeOptionTapComboLogicAppEvent : ToggleEvent<MergeOptionTapComboLogicAppEvent> {
    static constexpr char APPEVENT_NAME[] = "TAP_COMBO_LOGIC_TOGGLE_BUTTON_10";
};

struct OptionTapObjectConsumeConfirmAppEvent : ToggleEvent<OptionTapObjectConsumeConfirmAppEvent> {
    static constexpr char APPEVENT_NAME[] = "TAP_CONFIRM_TOGGLE_BUTTON_10";
};

struct SoundOptionAppEvent : ToggleEvent<SoundOptionAppEvent> {
    static constexpr char APPEVENT_NAME[] = "TAP_SOUND_TOGGLE_BUTTON_10";
};

struct ScreenLockAppEvent : ToggleEvent<ScreenLockAppEvent> {
    static constexpr char APPEVENT_NAME[] = "TAP_SCREEN_LOCK_TOGGLE_BUTTON_10";

    // Hides the inherited `Fill` because the texts and the sum differ: LOCK, the true case, sums 1
    // and FREE sums 0, the reverse of the ON/OFF toggles. It also asks for the last-mission
    // parameter at the end.
    void Fill(bool isLock) { FillToggle(isLock ? "LOCK" : "FREE", isLock ? 1 : 0, true); }
};

struct TapContactUsButtonAppEvent : AppEvent<TapContactUsButtonAppEvent> {
    static constexpr char APPEVENT_NAME[] = "TAP_CONTACT_US_BUTTON_10";

    void Fill() {
        SharedKeys::SetProgress(*this);
        Set("IS_FIRST_SESSION", AppEventUtil::GetStrIsFirstSession());
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        SetYesNo("DID_PLAYER_EVER_WATCH_REWARD_AD", EverWatchedRewardAd());
    }
};

/// The answer to the tracking-permission prompt.
struct AppleIDFAUserAllowAppEvent : AppEvent<AppleIDFAUserAllowAppEvent> {
    static constexpr char APPEVENT_NAME[] = "APPLE_IDFA_USER_ALLOWED_10";

    void Fill(bool isAllowed) {
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
        // The answer is sent as a yes/no key and again as the sum below, where 1 stands for
        // allowed, so the total gives the number of players' consents.
        SetYesNo("DID_USER_ALLOWED_IDFA", isAllowed);
        Set("IS_FIRST_SESSION", AppEventUtil::GetStrIsFirstSession());
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        SetYesNo("DID_PLAYER_EVER_WATCH_REWARD_AD", EverWatchedRewardAd());
        SetValueToSum(isAllowed ? 1 : 0);
    }
};

// A function and not a value captured beforehand, so that the record is looked up only where it is
// called, inside the senders' lambdas.
int Diamonds() {
    return AppEventUtil::RequireUserData()->Diamond;
}

}  // namespace

// The prompt senders read the diamonds inside `Guarded`, not through `SendKept`, so that a missing record goes to the
// crash reporter instead of the caller.
void AppEventManager::SendRatingObjectCreated(bool /*isFirstTimeRequest*/, REVIEW_STATE state,
                                              eRatingObjectCreatedPlacement placement) {
    // Checked before anything else, so a call made before initialisation reads neither the user
    // data nor the kept event.
    if (!_hasInit) return;
    // The lambda captures the parameters by reference, so it must run before this sender returns.
    // Handing it to something that runs it later would leave the references dangling.
    Guarded([&] { Kept<RatingObjectCreatedAppEvent>().MakeAndFlushEvent(Diamonds(), state, placement); });
}

void AppEventManager::SendHavingFunPopup(bool isFun, bool /*isFirstTimeRequest*/, REVIEW_STATE state) {
    if (!_hasInit) return;
    // The balance goes second here, between the answer and the state, to match
    // HavingFunPopupCvrAppEvent::Fill.
    Guarded([&] { Kept<HavingFunPopupCvrAppEvent>().MakeAndFlushEvent(isFun, Diamonds(), state); });
}

void AppEventManager::SendStarRatingPopup(ePlayerInteraction type, eStarRatingCloseBuy closeType, int star,
                                          bool goToMarket, bool /*isFirstTimeRequest*/, REVIEW_STATE state) {
    if (!_hasInit) return;
    Guarded([&] {
        // The stars and the balance are neighbouring ints, so swapping them compiles and would
        // send the balance as the rating. Keep the order of StarRatingPopupCvrAppEvent::Fill.
        Kept<StarRatingPopupCvrAppEvent>().MakeAndFlushEvent(type, closeType, star, Diamonds(), goToMarket, state);
    });
}

void AppEventManager::SendFanPageObjectCreated(bool /*isFirstTimeRequest*/, LIKE_STATE state,
                                               eRatingObjectCreatedPlacement placement) {
    if (!_hasInit) return;
    Guarded([&] { Kept<FanPageObjectCreatedAppEvent>().MakeAndFlushEvent(Diamonds(), state, placement); });
}

void AppEventManager::SendFanPagePopup(eFanPagePlayerInteraction type, eStarRatingCloseBuy closeType, bool goToMarket,
                                       bool /*isFirstTimeRequest*/, LIKE_STATE state) {
    if (!_hasInit) return;
    // The sender takes no balance from its caller. It is inserted here as the third argument,
    // ahead of `goToMarket`.
    Guarded([&] { Kept<FanPagePopupCvrAppEvent>().MakeAndFlushEvent(type, closeType, Diamonds(), goToMarket, state); });
}

void AppEventManager::SendFanPageButton() {
    SendKept<FanPageButtonAppEvent>();
}

void AppEventManager::SendFanpageCodeChestCreatedAppEvent(int chestObjectID) {
    // The three chest senders pass the same single ID, so only the event type named here decides
    // which event goes out.
    SendKept<FanpageCodeChestCreatedAppEvent>(chestObjectID);
}

void AppEventManager::SendFanpageCodeChestLinkClickedAppEvent(int chestObjectID) {
    SendKept<FanpageCodeChestLinkClickedAppEvent>(chestObjectID);
}

void AppEventManager::SendFanpageCodeChestOpenedAppEvent(int chestObjectID) {
    SendKept<FanpageCodeChestOpenedAppEvent>(chestObjectID);
}

void AppEventManager::SendFanpagePopupMoveToFacebookAppEvent() {
    // Passes no argument, which selects the event's own `Fill()` and so leaves out the object ID.
    SendKept<FanpagePopupMoveToFacebookAppEvent>();
}

void AppEventManager::SendSoundOptionAppEvent(bool isOn) {
    // Passes the new setting, not the old one: the value ends up under the key for what the option
    // was changed to.
    SendKept<SoundOptionAppEvent>(isOn);
}

void AppEventManager::SendMergeOptionTapStackLogicAppEvent(bool isOn) {
    SendKept<MergeOptionTapStackLogicAppEvent>(isOn);
}

void AppEventManager::SendMergeOptionTapComboAppEvent(bool isOn) {
    SendKept<MergeOptionTapComboLogicAppEvent>(isOn);
}

void AppEventManager::SendOptionTapObjectConsumeConfirmAppEvent(bool isOn) {
    SendKept<OptionTapObjectConsumeConfirmAppEvent>(isOn);
}

void AppEventManager::SendScreenLockAppEvent(bool isLock) {
    // True means locked, which is reported as "LOCK". Passing an "unlocked" flag would turn both
    // the text and the sum around.
    SendKept<ScreenLockAppEvent>(isLock);
}

void AppEventManager::SendTapContactUsButton() {
    SendKept<TapContactUsButtonAppEvent>();
}

void AppEventManager::SendAppleIDFAUserAllowAppEvent(bool isAllowed) {
    SendKept<AppleIDFAUserAllowAppEvent>(isAllowed);
}
