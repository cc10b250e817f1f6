/*
 * Shows the present milestone quest of the diamond pass in the lobby bar, with its gauge, season
 * art and badges. The season's spec and the milestone are handed in separately, and the quest
 * found through the milestone supplies the text and the goal for the gauge. In button mode a
 * cleared milestone swaps the gauge for a claim notice, and a milestone that arrives meanwhile is
 * kept but not drawn until the notice is taken down. The update drives only the timer for the
 * season's end.
 */
#include "events/passes/diamond/DiamondPassQuestPanel_ForLobby.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/events/EventManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "data/specs/passes/DiamondPassSpec.h"
#include "data/specs/quests/QuestSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/passes/PassQuestPanels.h"
#include "events/passes/diamond/DiamondPassArt.h"
#include "events/passes/diamond/ModuleDiamondPassManager.h"
#include "save/features/PassUserData.h"

REGISTER_COMPONENT(DiamondPassQuestPanel_ForLobby);

namespace {

// Null while no engine stands; the methods below then leave the panel as it is or show no season.
ModuleDiamondPassManager* Pass() {
    return CampEngine::IsConstructed() ? &CampEngine::Mod_DiamondPassMgr() : nullptr;
}

}  // namespace

void DiamondPassQuestPanel_ForLobby::Bind() {
    _containerGauge = Require("gauge");
    _gray = Require("gray");
    _textQuestDescription = Require<Label>("description");
    _textQuestDescription_Gray = Require<Label>("gray/description");
    _textProgress = Require<Label>("gauge/progress");
    _textProgress_Gray = Require<Label>("gray/progress");
    _imageGuageBar = Require<Image>("gauge/fill");
    _containerCheckButton = Require("checkButton");
    _imgQuestIcon = Require<Image>("questIcon");
    _btnRewardNoty = Require<Button>("checkButton/btnRewardNoty");
    _btnSelf = Require<Button>("btnSelf");
    _goTimer = Require("timer");
    _goNewSeason = Require("newSeason");
    _goEndSeason = Require("endSeason");
    _txtTimer = Require<Label>("timer/time");
    _goSeasons.clear();
    _beforeSeasons.clear();
    for (int k = 1; k <= GameConst::DIAMONDPASS_MAXLIST; ++k)
        _goSeasons.push_back(Require(fmt::format("seasons/season{}", k)));
    for (int k = 1; k <= DiamondPassArt::VariantsBeforeReschedule; ++k) {
        _beforeSeasons.push_back(Require(fmt::format("beforeSeasons/season{}", k)));
    }
    // Both buttons lead to the same handler, so a tap on the claim notice does what a tap on the
    // panel does.
    _btnSelf->OnClick.Add(this, &DiamondPassQuestPanel_ForLobby::OnBtn);
    _btnRewardNoty->OnClick.Add(this, &DiamondPassQuestPanel_ForLobby::OnBtn);
}

void DiamondPassQuestPanel_ForLobby::SetDiamondSpecOfCurrentPass() {
    ModuleDiamondPassManager* pass = Pass();
    // A missing pass is handed on as a null spec, which clears the season art instead of leaving
    // the old one up.
    SetDiamondSpec(pass ? pass->SpecData() : nullptr);
}

void DiamondPassQuestPanel_ForLobby::SetDiamondPassMileStoneOfCurrentPass() {
    if (ModuleDiamondPassManager* pass = Pass()) SetDiamondPassMileStone(pass->GetCurrentDiamondPassMileStoneSpec());
}

void DiamondPassQuestPanel_ForLobby::SetButtonMode(Callback<> onTap) {
    _bButtonMode = true;
    _btnSelf->SetInteractable(true);
    // A bar that is set up again hands over its tap again: it replaces the one it gave before.
    ON_BUTTON_HANDLER.Clear();
    ON_BUTTON_HANDLER.Add(std::move(onTap));
    RefreshSeasonArt();
}

// With true, the badges and the timer go off, Update stops touching them and a season start no
// longer raises the badge. With false, nothing is shown at once; the timer returns through Update
// when it is due.
void DiamondPassQuestPanel_ForLobby::SetNotUseUpdate(bool notUse) {
    _notUseUpdate = notUse;
    if (!notUse) return;
    _goNewSeason->SetActive(false);
    _goTimer->SetActive(false);
    _goEndSeason->SetActive(false);
}

void DiamondPassQuestPanel_ForLobby::ShowNewSeason() {
    _goNewSeason->SetActive(true);
    _goTimer->SetActive(false);
    _goEndSeason->SetActive(false);
    // Remembered when the badge appears, not when it is tapped. The key holds the season's uid, so
    // the next season gets its badge again.
    if (_diamondSpec) PlayerPrefsManager::SetInt(DiamondPassArt::NewSeasonKey(_diamondSpec->uid), 1);
}

void DiamondPassQuestPanel_ForLobby::SetDiamondSpec(std::shared_ptr<DiamondPassSpec> spec) {
    _diamondSpec = std::move(spec);
    // A preference never written reads as 0, which means the badge has not been shown for this
    // season yet.
    if (_diamondSpec && PlayerPrefsManager::GetInt(DiamondPassArt::NewSeasonKey(_diamondSpec->uid), 0) == 0) {
        ShowNewSeason();
    }
    RefreshSeasonArt();
    CheckCreaturePower();
}

void DiamondPassQuestPanel_ForLobby::RefreshSeasonArt() {
    if (_diamondSpec) {
        DiamondPassArt::ShowSeasonOfSchedule(_goSeasons, _beforeSeasons, _diamondSpec->uid);
    } else {
        DiamondPassArt::HideAll(_goSeasons);
        DiamondPassArt::HideAll(_beforeSeasons);
    }
}

// Sets the grey cover and listens for power changes only while it is on. The listener is removed
// first, so calling this again for a new spec does not register it twice.
void DiamondPassQuestPanel_ForLobby::CheckCreaturePower() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &DiamondPassQuestPanel_ForLobby::OnCreaturePowerChanged);
    const bool strong = CampEngine::IsConstructed() &&
                        CampEngine::Mod_CreatureMgr().Totalpower() >= GameConst::DIAMONDPASS_MINCREATUREPOWER;
    _gray->SetActive(!strong);
    if (!strong) {
        EventManager::AddSimpleEventListner(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &DiamondPassQuestPanel_ForLobby::OnCreaturePowerChanged);
    }
}

// Lifts the cover once the power reaches the minimum, then stops listening. A later drop in power
// does not bring the cover back until CheckCreaturePower runs again.
void DiamondPassQuestPanel_ForLobby::OnCreaturePowerChanged() {
    if (!CampEngine::IsConstructed() ||
        CampEngine::Mod_CreatureMgr().Totalpower() < GameConst::DIAMONDPASS_MINCREATUREPOWER) {
        return;
    }
    _gray->SetActive(false);
    EventManager::RemoveSimpleEventListener(SimpleEventType::CREATUREPOWER_CHANGED, this,
                                            &DiamondPassQuestPanel_ForLobby::OnCreaturePowerChanged);
}

void DiamondPassQuestPanel_ForLobby::SetDiamondPassMileStone(std::shared_ptr<DiamondPassMilestoneSpec> milestone) {
    // A null milestone keeps the last one on the panel.
    if (!milestone) return;
    _mileStoneSpec = std::move(milestone);
    // The new milestone is already stored, but the notice for the cleared one must stay up until
    // it is tapped; TakeDownNotice then draws the stored one.
    if (_bNotifyingReward) return;
    RefreshMileStone();
    RefreshSeasonArt();
}

void DiamondPassQuestPanel_ForLobby::RefreshMileStone() {
    ModuleDiamondPassManager* pass = Pass();
    if (!_mileStoneSpec || !pass) return;
    const auto quest = pass->TryGetQuestSpec(_mileStoneSpec->qid);
    if (!quest) return;
    _questSpec = quest;
    Label* const descriptions[] = {_textQuestDescription.Get(), _textQuestDescription_Gray.Get()};
    PassQuestPanels::ShowQuest(*quest, *_imgQuestIcon, descriptions);
}

void DiamondPassQuestPanel_ForLobby::RefreshGauge() {
    ModuleDiamondPassManager* pass = Pass();
    // The quest is set by RefreshMileStone, so until that has found one there is no goal to
    // measure against and the gauge is left alone.
    if (!_mileStoneSpec || !_questSpec || !pass || !pass->GetDiamondPassUserData()) return;
    const DiamondPassUserData& record = *pass->GetDiamondPassUserData();
    Label* const texts[] = {_textProgress.Get(), _textProgress_Gray.Get()};
    PassQuestPanels::ShowGauge(*_imageGuageBar, texts, _mileStoneSpec->sid, record.mileStoneIndex,
                               record.mileStoneProgress, _questSpec->GoalCount);
}

void DiamondPassQuestPanel_ForLobby::TakeDownNotice() {
    _bNotifyingReward = false;
    _containerGauge->SetActive(true);
    _containerCheckButton->SetActive(false);
    // The quest must be refreshed before the gauge, which reads its goal; the other way round, the
    // new progress would be measured against the old quest.
    RefreshMileStone();
    RefreshGauge();
}

void DiamondPassQuestPanel_ForLobby::Refresh() {
    // In button mode a refresh also ends a claim notice that is showing.
    if (_bButtonMode) TakeDownNotice();
    RefreshSeasonArt();
}

void DiamondPassQuestPanel_ForLobby::RefreshText() {
    if (_questSpec) _textQuestDescription->SetText(Utils::GetLocalString(_questSpec->StrIdDesc));
}

// Only a button can have its notice tapped away, so a panel outside button mode goes straight on
// to the stored milestone.
void DiamondPassQuestPanel_ForLobby::ClearMileStone() {
    if (!_bButtonMode) {
        RefreshMileStone();
        return;
    }
    _bNotifyingReward = true;
    _containerGauge->SetActive(false);
    _containerCheckButton->SetActive(true);
}

void DiamondPassQuestPanel_ForLobby::SetDiamondPassSeasonStart() {
    if (!_notUseUpdate) ShowNewSeason();
}

// The tap is judged by TotalpowerOnMain, while the grey cover goes by Totalpower, so the two need
// not agree. A refused tap shows a toast and leaves the notice and the badges up.
void DiamondPassQuestPanel_ForLobby::OnBtn() {
    if (!CampEngine::IsConstructed() ||
        CampEngine::Mod_CreatureMgr().TotalpowerOnMain() < GameConst::DIAMONDPASS_MINCREATUREPOWER) {
        ToastMessage::Show(ToastMessageType::NotEnoughCreaturePower);
        return;
    }
    // Taken down before the handler runs, so whatever the handler opens finds the panel back on
    // its gauge.
    if (_bButtonMode && _bNotifyingReward) TakeDownNotice();
    ON_BUTTON_HANDLER.Emit();
    // With this badge gone, Update is free to bring up the timer if the season is about to end.
    _goNewSeason->SetActive(false);
    _goEndSeason->SetActive(false);
}

void DiamondPassQuestPanel_ForLobby::Update() {
    if (_notUseUpdate || !_diamondSpec) return;
    const TimeSpan left = _diamondSpec->CurrentTime.dateEnd - DateTime::UtcNow();
    // The timer comes up only if neither it nor the new-season badge is showing, so the badge
    // holds it back until it is tapped. Past the end the remainder is negative and still meets
    // this test, but the last argument below is then false.
    const bool comesUp =
        !_goNewSeason->IsActive() && !_goTimer->IsActive() && left.TotalSeconds() < PassQuestPanels::EndingSoonSeconds;
    PassQuestPanels::TickEndTimer(*_goTimer, *_goEndSeason, *_txtTimer, left, comesUp, left.TotalSeconds() > 0);
}
