/*
 * Turns the weekly pass's user record into what the top bar's button shows, looking the record up
 * afresh each time. News from the pass, such as a claim or a cleared milestone, ends in
 * RefreshPanel, which redraws all of it, while Update keeps only the countdown and the creature's
 * state current. _wasFeverActive carries the previous fever state from one update to the next,
 * which is how the end of a fever is noticed. Bind must run first, as the other methods use its
 * handles untested.
 */
#include "events/passes/weekly/WeeklyPassButton.h"

#include <string>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "core/events/EventManager.h"
#include "core/utils/Times.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/passes/weekly/ModuleWeeklyPassManager.h"
#include "save/features/PassUserData.h"

REGISTER_COMPONENT(WeeklyPassButton);

namespace {

// Null while there is no camp, so callers must test the result.
ModuleWeeklyPassManager* Pass() {
    return CampEngine::IsConstructed() ? &CampEngine::Mod_WeeklyPassMgr() : nullptr;
}

// A plain pointer into a record that the manager owns: use it within the call and don't store it.
WeeklyPassUserData* Record() {
    ModuleWeeklyPassManager* pass = Pass();
    return pass && pass->GetWeeklyPassUserData() ? pass->GetWeeklyPassUserData().get() : nullptr;
}

}  // namespace

void WeeklyPassButton::Bind() {
    _button = Require<Button>("button");
    _perkFriendActive = Require("perkFriendActive");
    _perkFriendInactive = Require("perkFriendInactive");
    _feverContent = Require("fever");
    _remainedFeverTime = Require<Label>("fever/time");
    _redDot = Require("redDot");
    _redDotText = Require<Label>("redDot/count");
    // The button gets this one handler, and SetButtonMode swaps only what stands behind it in
    // ButtonClickAction. Setting the bar up again therefore doesn't make a tap count twice.
    _button->OnClick.Add(this, &WeeklyPassButton::OnClick);
}

void WeeklyPassButton::SetButtonMode(Callback<> onTap) {
    _buttonMode = 1;
    _button->SetInteractable(true);
    // A bar that is set up again hands over its tap again: it replaces the one it gave before.
    ButtonClickAction.Clear();
    ButtonClickAction.Add(std::move(onTap));
    RefreshPanel();
}

void WeeklyPassButton::OnClick() {
    ButtonClickAction.Emit();
}

bool WeeklyPassButton::IsFeverTime() {
    const WeeklyPassUserData* record = Record();
    return record && record->IsFeverTime();
}

void WeeklyPassButton::RefreshPanel() {
    _feverContent->SetActive(IsFeverTime());
    RefreshRoruzeActiveContent();
    RefreshRedDot();
}

void WeeklyPassButton::RefreshRoruzeActiveContent() {
    const WeeklyPassUserData* record = Record();
    bool active = false;
    // An id of 0 or less is not looked up and shows the inactive picture, as does an id for which
    // no creature is found.
    if (record && record->grantedNightRoruzeCreatureID > 0) {
        if (const auto creature =
                CampEngine::Mod_CreatureMgr().TryGetCreatureByCreatureID(record->grantedNightRoruzeCreatureID)) {
            const auto state = creature->CurrentStateID();
            // The picture changes with SLEEP_MOVE_HOME already and doesn't wait for SLEEP_ING.
            active = state != RoruzeBase::STATE::SLEEP_MOVE_HOME && state != RoruzeBase::STATE::SLEEP_ING;
        }
    }
    _perkFriendActive->SetActive(active);
    _perkFriendInactive->SetActive(!active);
}

void WeeklyPassButton::RefreshRedDot() {
    ModuleWeeklyPassManager* pass = Pass();
    const int count = pass ? pass->GetRemainedRewardCount() : 0;
    _redDot->SetActive(count > 0);
    _redDotText->SetText(std::to_string(count));
}

void WeeklyPassButton::InitFeverTime() {
    ModuleWeeklyPassManager* pass = Pass();
    if (!pass) return;
    _wasFeverActive = IsFeverTime();
    if (!_wasFeverActive) {
        // A fever found to be over at set-up is cleared quietly, without the event that
        // OnFeverTimeExpired triggers.
        if (WeeklyPassUserData* record = Record()) record->ResetFeverTime();
    }
    RefreshPanel();
    if (_wasFeverActive) CampEngine::Mod_CreatureMgr().ShowAllFeverTime();
    // Once each, however often the bar sets the button up.
    pass->RemoveRewardClaimedListner(this);
    pass->RemovePremiumStateChangedListener(this);
    pass->RemoveMileStoneClearListner(this);
    pass->AddRewardClaimedListner({this, &WeeklyPassButton::OnRewardClaimed});
    pass->AddPremiumStateChangedListener({this, &WeeklyPassButton::OnPremiumStateChanged});
    pass->AddMileStoneClearListener({this, &WeeklyPassButton::OnQuestCleared});
}

void WeeklyPassButton::OnRewardClaimed() {
    RefreshPanel();
    // Unlike the other two pieces of news, a claim may leave a fever running, so the creatures are
    // told as well.
    if (IsFeverTime()) CampEngine::Mod_CreatureMgr().ShowAllFeverTime();
}

void WeeklyPassButton::Update() {
    const bool fever = IsFeverTime();
    if (fever) {
        // Needs no null test, since IsFeverTime is true only when there is a record.
        const WeeklyPassUserData* record = Record();
        _remainedFeverTime->SetText(Utils::GetStringTimeLeft(DateTime(record->feverTime) - DateTime::UtcNow()));
    } else if (_wasFeverActive) {
        // Reached once for each fever: it was on at the last update and is off now, and the
        // assignment below keeps later updates out.
        OnFeverTimeExpired();
    }
    _wasFeverActive = fever;
    // None of the listeners added here reports the creature's state, so it is asked for at each
    // update.
    RefreshRoruzeActiveContent();
}

void WeeklyPassButton::OnFeverTimeExpired() {
    // The record is tested again because its disappearance also makes IsFeverTime false and leads
    // here.
    if (WeeklyPassUserData* record = Record()) record->ResetFeverTime();
    RefreshPanel();
    if (CampEngine::IsConstructed()) CampEngine::Mod_CreatureMgr().HideAllFreverTime();
    EventManager::TriggerSimpleEvent(SimpleEventType::MAIN_CAMP_FEVERTIME_EXPIRED);
}
