/*
 * Carries out what happens to a cell during play: dead land heals, mission clouds lift, and island
 * tiles sink or rise. Healing by orbs has two stages. ClarifyBySkill updates the count, and the
 * flags and record once the need is met, while OnHealingComplete waits for the gauge's COMPLETE
 * signal before it refreshes the occupant and emits CLARIFIED. ClarifyByMerge does both stages in
 * one call. Flags have to change before SetStatus, RefreshClosed or TellQuestsIfOpen runs, because
 * those read them.
 */
#include "base/Random.h"
#include "base/text/Format.h"
#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/cells/CampDisplayManager.h"
#include "board/engine/cells/TileMono.h"
#include "board/extras/missions/MissionCloud.h"
#include "board/extras/quests/ModuleQuestManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/land/CreatureSilhouetteConsume.h"
#include "board/world/UILifeGauge.h"
#include "core/Global.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastEffect.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "engine/tweens/Tweens.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"
#include "save/camps/MPCampData.h"
#include "save/camps/MPEventCamp.h"
#include "save/containers/MPKeyValuePair.h"

namespace {

// Counted from the end of a filling that leaves the land dead, and added to the reading time of
// the deep patch message.
constexpr float GaugeHideSeconds = 3;
constexpr float CompleteDeadPurifySeconds = 2;
// Used for sinking and rising alike. It has to stay below RaiseSettleSeconds, or RaiseComplete
// would place the tile and reveal the occupant while the tile is still moving.
constexpr float IslandMoveSeconds = 1.5f;
/// A rising island's objects appear a little after their tiles have arrived.
constexpr float RaiseSettleSeconds = 1.7f;

/// Bone piles point the way while the player is between the first two areas.
constexpr int BonePileGuideOpenArea = 1;
constexpr int BonePileGuideClosedArea = 2;

/// "This dead patch runs deep: its gauge shows {0} of the {1} healing it needs. More Life Sparks, or a merge on it,
/// heal the rest."
constexpr int DeepPatchText = 512127;
// Key under which the save remembers that the message was shown; with another key, players who
// have seen it would see it again.
constexpr std::string_view DeepPatchToldKey = "deeppatchtold";

// Both ways of healing call this once per healed cell; outside an event camp, or without event
// data, nothing is counted.
void AddEventHealedLand() {
    if (CampEngine::CurrentCampType() != eCampType::EVENT) return;
    if (const auto event = Global::DataMgr().CurUserEventData()) event->AddDeadLandHealedCnt(1);
}

}  // namespace

// Adds the orb's amount to the count, saves it and lets the gauge play. With 3 of 5 healed, an
// amount of 1 leaves the land dead at 4, while an amount of 2 gives 5 and completes the heal in
// this same call. The sum is not capped here.
void CampCell::ClarifyBySkill(int amount) {
    if (!CampEngine::IsInited() || !CampEngine::GetCamp()) return;
    // An orb that lands after the need was met stops here, because CompleteHealBySkill has cleared
    // the flag. The record test also covers CompleteHealBySkill, which uses the record without
    // asking.
    if (!_isRequiredHeal || !_celldata || _celldata->IsCloudedCell()) return;
    if (_isCompleteDead) {
        // The count stays as it was: land that is completely dead only shows that the orb has no
        // effect.
        CampEngine::Mod_SkillMgr().AddCampCellImmunedEffectSkill(*this);
        return;
    }
    // A hide timer left from an earlier tap must not run on into the filling; OnHealingComplete
    // starts a fresh one if the land stays dead.
    _twStatusShowing.Kill();
    _gauge.SetShown(true);
    // Until OnHealingComplete clears this, taps do not toggle the gauge and OnStatusShowComplete
    // does not hide it.
    _bHealing = true;
    _currentHealCnt += amount;
    if (const Handle<UILifeGauge> gauge = Gauge()) {
        gauge->currentlife = _currentHealCnt;
        gauge->PlayClarifyAction(_currentHealCnt);
    }
    _celldata->SetCurrentHeal(_currentHealCnt);
    if (_currentHealCnt >= _requiredHealCnt) CompleteHealBySkill();
    CampEngine::CheckMissionCloudState();
}

void CampCell::TellOfDepthIfLeftShort() {
    // An orb pours a point at a time, so a patch is only short once every orb of the heal has gone.
    if (!_isRequiredHeal || _isCompleteDead || _currentHealCnt <= 0 || _currentHealCnt >= _requiredHealCnt) return;
    // Without the store nothing is said, since there would be no way to remember that it was.
    const std::shared_ptr<MPKeyValuePair>& told = Global::DataMgr().KeyValuePair();
    if (!told || told->TryGetValue(DeepPatchToldKey)) return;
    told->SetValue(DeepPatchToldKey, "1");
    std::string words = Text::Format(Utils::GetLocalString(DeepPatchText), _currentHealCnt, _requiredHealCnt);
    // The words point at the gauge: it stays up while they are read, and goes a while after them, as after a heal.
    _twStatusShowing.Kill();
    _gauge.SetShown(true);
    // Words that take 4 seconds to read keep the gauge up for 7. This must come before the toast,
    // which takes the string away by move.
    _twStatusShowing = Tweens::DelayedCall(GaugeHideSeconds + ToastEffect::ReadingSeconds(words),
                                           {this, &CampCell::OnStatusShowComplete});
    ToastMessage::ShowWordsToReadOver(std::move(words), _displayPos);
}

// First stage of a heal by orbs: the land counts as healed at once, though the gauge is still
// filling. The occupant's land status and CLARIFIED follow in OnHealingComplete.
void CampCell::CompleteHealBySkill() {
    _isRequiredHeal = false;
    _celldata->SetRequiredHeal(false);
    SetStatus();
    RefreshClosed();
    ShowBonePileGuide();
    if (_campobject) {
        if (_campobject->HasQuestBehaviour()) CampEngine::Mod_QuestMgr().HealedQuestBehaviour(*_campobject);
        if (const auto silhouette = _campobject->GetConsumeBehaviour().As<CreatureSilhouetteConsume>()) {
            silhouette->Healed();
        }
        _campobject->CheckTutorialGuide();
    }
    EventManager::TriggerEvent(QuestEvent(QuestType::HEAL));
    EventManager::TriggerSimpleEvent(SimpleEventType::OBJECT_ON_CAMP_CHANGED);
    PlayHealedSound();
    AddEventHealedLand();
}

// Runs when the gauge reports COMPLETE, whether or not the land is healed by then. A merge during
// the filling leaves its gauge to be released here.
void CampCell::OnHealingComplete() {
    _bHealing = false;
    // Still short of the need: the gauge stays up a little longer so that its new level can be
    // seen, and the cell keeps it for the next orb.
    if (_isRequiredHeal) {
        _twStatusShowing.Kill();
        _twStatusShowing = Tweens::DelayedCall(GaugeHideSeconds, {this, &CampCell::OnStatusShowComplete});
        return;
    }
    ReleaseGauge();
    RefreshObjectStatus(true);
    CLARIFIED.Emit(*this);
    ShowPurifyEffect();
    if (_celldata && _celldata->IsMissionCell()) CampEngine::CheckMissionIslandComplete();
}

// Needs no gauge and no earlier orbs, and unlike ClarifyBySkill it also heals completely dead
// land. Disabled cells are refused.
void CampCell::ClarifyByMerge() {
    if (!_isRequiredHeal || _isDisabled) return;
    AddEventHealedLand();
    // A gauge still filling from an orb goes when its filling ends.
    if (_bHealing) {
        ClearStatusShowing();
    } else {
        ReleaseGauge();
    }
    // Kept because the flag is cleared below, before the effect is chosen by it.
    const bool wasCompleteDead = _isCompleteDead;
    // At 2 of 10 healed, both counts jump to 10, while the record's required count becomes 0.
    _currentHealCnt = _healRealCnt = _requiredHealCnt;
    _isRequiredHeal = false;
    _isCompleteDead = false;
    if (_celldata) {
        _celldata->SetRequiredHeal(false);
        _celldata->SetRequiredHealCount(0);
    }
    SetStatus();
    RefreshClosed();
    RefreshObjectStatus(true);
    CLARIFIED.Emit(*this);
    if (wasCompleteDead) {
        ShowPurifyEffectForCompleteDead();
    } else {
        ShowPurifyEffect();
    }
    CampEngine::CheckMissionCloudState();
    CampEngine::CheckMissionIslandComplete();
    ShowBonePileGuide();
    if (_campobject) _campobject->CheckTutorialGuide();
    EventManager::TriggerEvent(QuestEvent(QuestType::HEAL));
    EventManager::TriggerEvent(QuestEvent(QuestType::HEAL_BY_MERGE));
    EventManager::TriggerSimpleEvent(SimpleEventType::OBJECT_ON_CAMP_CHANGED);
    PlayHealedSound();
}

// Both ways of healing end up here. The arrow appears only on a tutorial bone pile, and only while
// area 1 is open and area 2 is not.
void CampCell::ShowBonePileGuide() {
    if (!_campobject || _campobject->ChainType() != eChainType::TUTORIAL_BONE_PILE) return;
    const auto camp = Global::DataMgr().CampData();
    if (camp && camp->IsAreaUnlocked(BonePileGuideOpenArea) && !camp->IsAreaUnlocked(BonePileGuideClosedArea)) {
        _campobject->ShowArrowGuid();
    }
}

void CampCell::PlayHealedSound() {
    Global::SoundMgr().Sfx().Play(Random::Range(0, 2) == 0 ? E_SFX::tovo_sfx_heal_done_1 : E_SFX::tovo_sfx_heal_done_2);
}

void CampCell::ShowPurifyEffectForCompleteDead() {
    CampEngine::Mod_SkillMgr().AddCampFX("EffPurify_2", CompleteDeadPurifySeconds, _displayPos);
}

// The result tells whether the cell is clouded, not whether a cloud was obtained: it is true even
// when the pool gives none. Repeated calls keep the items already held.
bool CampCell::TrySetMissionCloud() {
    if (!IsClouded()) return false;
    if (!_cloudedStatus && _cloudedStatus.Take("CloudedStatus", _displayPos)) _cloudedStatus.SetShown(false);
    if (!_missionCloud) {
        if (!_missionCloud.Take("MissionCloud", _displayPos)) return true;
        _missionCloud.Object().SetName(fmt::format("[{}, {}] MissionCloud", _position.x, _position.y));
        CampDisplayManager::Instance().AddCloud(_missionCloud.Object());
    }
    _missionCloud.Object().SetPosition(_displayPos);
    return true;
}

void CampCell::ShowMissionCloud(bool isActive) {
    if (!_missionCloud) return;
    if (const Handle<MissionCloud> cloud = _missionCloud.Object().GetComponent<MissionCloud>()) {
        cloud->Init(isActive);
    } else {
        _missionCloud.SetShown(isActive);
    }
}

// Returns the id at once, while the cell itself opens only when the cloud has finished hiding.
std::optional<int> CampCell::TryReleaseMissionCloud() {
    if (!_celldata || !_celldata->IsCloudedCell()) return std::nullopt;
    _celldata->SetCloudUnlockSequence(0);
    if (_missionCloud) {
        CloseCloudStatus();
        // Runs at the end of HideCloud, or immediately for a cloud without that component. The
        // closed flag is set first, because TellQuestsIfOpen reads it.
        const auto opened = [this] {
            _isClosed = _isRequiredHeal || _isDisabled;
            _missionCloud.Release();
            TellQuestsIfOpen();
        };
        if (const Handle<MissionCloud> cloud = _missionCloud.Object().GetComponent<MissionCloud>()) {
            cloud->HideCloud({this, opened});
        } else {
            opened();
        }
    }
    return _celldata->CellID();
}

void CampCell::TellQuestsIfOpen() const {
    if (!_isClosed && _campobject && _campobject->HasQuestBehaviour()) {
        CampEngine::Mod_QuestMgr().OpenedQuestBehaviour(*_campobject);
    }
}

void CampCell::RefreshMissionCellGrid(bool isBonusMission) {
    if (const Handle<TileMono> tile = TryGetTile()) tile->RefreshMissionCellGrid(isBonusMission);
}

void CampCell::DropToBottom(float delay) {
    _isClosed = true;
    if (_tile.IsShown()) {
        SceneObject& tile = _tile.Object();
        Tweens::Move(tile, _displayPos - Vec3(0, CELL_DROP_Y, 0), IslandMoveSeconds).Delay(delay);
        if (const Handle<TileMono> mono = TryGetTile()) mono->DropCell(delay);
    }
    Tweens::DelayedCall(delay, {this, &CampCell::DropStarted});
}

void CampCell::DropStarted() {
    if (_campobject) _campobject->Hide();
}

// With a delay of 0.5 the tile arrives at 2.0 seconds and RaiseComplete runs at 2.2. Until then
// the cell is closed and its occupant hidden.
void CampCell::RaiseToTop(bool isBonusMission, float delay, bool isSfxPlay) {
    if (_isCompleteDead) _completeDeadEffect.SetShown(false);
    _isRaiseOnTop = false;
    _isClosed = true;
    _isRising = true;
    if (_tile.IsShown()) {
        SceneObject& tile = _tile.Object();
        // Placed below before the delay begins, or the tile would wait in its final place and then
        // jump down.
        tile.SetPosition(_displayPos - Vec3(0, CELL_DROP_Y, 0));
        Tweens::Move(tile, _displayPos, IslandMoveSeconds).Delay(delay);
        if (const Handle<TileMono> mono = TryGetTile()) mono->RaiseUpCell(isBonusMission, delay);
    }
    if (_campobject) _campobject->Hide();
    Tweens::DelayedCall(delay + RaiseSettleSeconds, {this, [this, isSfxPlay] { RaiseComplete(isSfxPlay); }});
}

void CampCell::RaiseComplete(bool isSfxPlay) {
    RefreshPosition();
    _isRising = false;
    // Only dead or disabled land, or a mission cloud, keeps the cell closed now. This comes before
    // the quests are told, as they hear only of open cells.
    _isClosed = _isRequiredHeal || _isDisabled || IsClouded();
    TellQuestsIfOpen();
    if (_campobject) {
        _campobject->ReleaseSuspendDiscover();
        _campobject->Reveal();
        _campobject->CheckDiscover();
        if (isSfxPlay) Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_island_obj_appear);
    }
    // The cloud that InitGrid kept hidden for a dynamic cell appears here, and from now on a tap
    // may show the clouded hint.
    if (TrySetMissionCloud()) {
        _isRaiseOnTop = true;
        ShowMissionCloud(true);
    }
    if (_isCompleteDead) _completeDeadEffect.SetShown(true);
}
