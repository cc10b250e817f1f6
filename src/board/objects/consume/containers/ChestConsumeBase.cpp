/*
 * Runs a chest from tap to contents. A tap first settles the contents record, then either offers
 * the unlock of a locked chest, asks for a plain confirmation, or throws the contents out at once.
 * The callback of the running tap is kept in a field, because the popup's answers arrive later and
 * each path must end by calling it. The chosen record is shared by the unlock popup, the deal
 * reports and the opening, and is dropped once the contents are out.
 */
#include "board/objects/consume/containers/ChestConsumeBase.h"

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/UserEngagementEvent.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/ObjectPopups.h"
#include "board/objects/consume/containers/ChestConsume.h"
#include "board/objects/consume/containers/ChestContents.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/resources/E_Resource.h"
#include "core/sound/SoundManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ChestSpec.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "engine/animation/Animator.h"
#include "save/DataManager.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/SUserData.h"

namespace {

/// Treasure chests and spring baskets ask before they open, as currencies do.
constexpr int ConfirmedChains[] = {3001, 3002};
/// The chests of the guided missions from mission 13 on.
constexpr int FirstGuidedChain = 9951;
constexpr int LastGuidedChain = 9970;
constexpr int GuidedChestMission = 12;
constexpr int TutorialBubbleMission = 8;

constexpr float BubbleRise = 50;
constexpr float ThrowScatter = 200;
constexpr float SealBubbleRadius = 50;
constexpr float EventShopEffectSeconds = 2;

}  // namespace

void ChestConsumeBase::Initialize(CampObjectBase& host) {
    ConsumeBehaviour::Initialize(host);
    // Stays empty for a skin without this part; both lock methods check it, so such a chest works
    // without a lock picture.
    _atLock = SkinPart<Animator>("Lock_scale/imgLock");
}

void ChestConsumeBase::OnSpawn() {
    ConsumeBehaviour::OnSpawn();
    InitializeLockImage(Record().IsLocked);
}

// Puts the picture straight into its resting state at spawn. An open chest gets the "openidle"
// flag here, while the "open" trigger is left to SetActiveLockImage for the moment of unlocking.
void ChestConsumeBase::InitializeLockImage(bool locked) {
    if (!_atLock) return;
    if (locked) {
        _atLock->SetTrigger("idle");
    } else {
        _atLock->SetBool("openidle", true);
    }
}

void ChestConsumeBase::SetActiveLockImage(bool locked) {
    if (_atLock) _atLock->SetTrigger(locked ? "idle" : "open");
}

// Settles the record once and keeps it, so a repeated tap or a report sees the same price and
// contents. True only means that an id was found: the spec lookup may still give null, which
// callers have to check for themselves.
bool ChestConsumeBase::ChooseContents() {
    if (_chestSpec) return true;
    const std::optional<int> id = ChestContents::ChooseRecordID(*HostObject()->Spec(), TakeFixedContents());
    if (!id) return false;
    _logChestSpecID = *id;
    _chestSpec = Global::SpecMgr().TryGetChestSpec(*id);
    return true;
}

void ChestConsumeBase::OnConsume(Callback<bool> onFinished) {
    _consumeFinished = std::move(onFinished);
    // A failed roll ends the tap with no use spent, so the chest stays.
    if (!ChooseContents()) return _consumeFinished(false);

    // Opening may end the chest's life; what the tutorial check needs is taken first.
    const int chainID = HostObject()->ChainID();
    if (Record().IsLocked) {
        if (_chestSpec) {
            ShowConfirmUI();
        } else {
            _consumeFinished(false);
        }
    } else if (!IsEventChest() && std::ranges::count(ConfirmedChains, chainID) > 0) {
        ConfirmThen({this, [this] { _consumeFinished(TrySpawnChestContents()); }});
    } else {
        _consumeFinished(TrySpawnChestContents());
    }

    if (Global::DataMgr().MissionLevel() > GuidedChestMission && chainID >= FirstGuidedChain &&
        chainID <= LastGuidedChain) {
        BoardTutorial::Running().CheckAndSetDone(eTutorialType::TUTO_22);
    }
}

void ChestConsumeBase::ShowConfirmUI() {
    const Callback<> success{this, &ChestConsumeBase::OnUnlockSuccess};
    const Callback<> fail{this, &ChestConsumeBase::OnUnlockFail};
    if (ObjectPopups* popups = ServiceSlot<ObjectPopups>::Get()) {
        popups->ConfirmUnlock(HostObject(), _chestSpec, IsEventChest(), success, fail);
    }
}

// Order matters here: ReportDeal accepts only a host whose consume type is the locked kind, so it
// runs before the lock flag is cleared.
void ChestConsumeBase::OnUnlockSuccess() {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_object_unlock_chest);
    if (!IsEventChest()) UserEngagementEvent::ParameterAction = EngagementActionType::Chest_Open;
    ReportDeal(DealWithChest::DEAL::Buy);
    Record().IsLocked = false;
    SetActiveLockImage(false);
    // Unlocking spends no use: the open chest stays for the next tap.
    const Handle<CampObjectBase> host = HostObject();
    _consumeFinished(false);
    // The handle is tested after the callback, since the callback may have ended the host's life.
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get(); panes && host) panes->ShowObjectInfo(*host);
}

void ChestConsumeBase::OnUnlockFail() {
    _consumeFinished(false);
}

// Makes the seal first, then rolls and creates the objects, and lets them out as bubbles last.
// False comes back only when there is no spec, before anything has been made.
bool ChestConsumeBase::TrySpawnChestContents() {
    if (!_chestSpec) return false;
    const CampObjectBase& host = *HostObject();
    // Needs the spec, so it has to stand before the line that clears it.
    CheckMakeMysteriousSeal();

    const std::vector<int> ids = ChestContents::RollResultIDs(*_chestSpec);
    const ChestContents::Made made = ChestContents::MakeAndAnnounce(ids);
    _logContents =
        fmt::format("[상자] 상자ID:{} 내용물ID:{} 갯수:{}", host.ObjectID(), _logChestSpecID, made.objects.size());

    if (!IsEventChest() && CampEngine::CurrentCampType() == eCampType::EVENT &&
        host.ConsumeType() == eConsumeType::CHEST) {
        const auto shopList = Global::SpecMgr().TryGetEventShopList();
        const bool isShopChest =
            std::ranges::any_of(shopList, [&](const auto& item) { return item && item->objectID == host.ObjectID(); });
        // Only an ordinary chest that the event shop lists gets this effect, and only while the
        // event camp is open.
        if (isShopChest) {
            CampEngine::Mod_SkillMgr().AddCampFX("EffEventChestOpen", EventShopEffectSeconds, host.GetPosition());
        }
    }
    _chestSpec = nullptr;

    // The height is added to the origin, so ThrowOut gets a rise of 0: a cell at y 200 wraps its
    // bubbles at y 250 and scatters them around that height.
    Vec3 origin = host.CellPosition();
    origin.y += BubbleRise;
    ChestContents::ThrowOut(made.objects, origin, ThrowScatter, 0, !IsEventChest() && CheckTutorial(),
                            ChestContents::TappedArea(host));
    return true;
}

// Adds at most one seal beside the normal contents. A count below 1 means none, and a failed roll
// or creation leaves the rest of the opening untouched.
void ChestConsumeBase::CheckMakeMysteriousSeal() {
    if (_chestSpec->DimensionCount < 1) return;
    if (_chestSpec->DiceDimension.IsEmpty()) return SRLog::LogError("[상자] 차원의 항아리 대상 갯수 0");
    const std::optional<int> contents = _chestSpec->DiceDimension.TryRollDice();
    if (!contents) return SRLog::LogError("[상자] 차원의 항아리 내용물 선택 실패...");

    const Handle<CampObjectBase> seal = CampEngine::TryCreateMysteriousSeal(*contents);
    if (!seal) return;
    CampCell* chestCell = HostObject()->Campcell();
    CampBase* camp = CampEngine::GetCamp();
    // Null when the camp or the chest's cell is gone, or no empty cell of the seal's size is
    // found; the seal then goes into a bubble instead.
    CampCell* target = camp && chestCell ? camp->TryGetNearlistEmptyCellWithSize(chestCell, seal->ObjSize()) : nullptr;
    if (target && seal->TryAttachToActiveCampCellOnly(target, eAttachType::DIMENSION_FROM_CHEST)) {
        // Starts the seal at the chest's place although it already belongs to the target cell, so
        // that it is seen moving from one to the other.
        seal->Object().SetLocalPosition(chestCell->DisplayPos());
        seal->SetMoveTo(target->DisplayPos());
        seal->PlayGenerate();
        return;
    }
    CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(
        seal, SealBubbleRadius, chestCell ? std::optional(chestCell->DisplayPos()) : std::nullopt);
}

bool ChestConsumeBase::CheckTutorial() const {
    return Global::DataMgr().MissionLevel() == TutorialBubbleMission;
}

void ChestConsumeBase::OnSold() {
    ReportDeal(DealWithChest::DEAL::Sell);
}

void ChestConsumeBase::OnDiscard() {
    ReportDeal(DealWithChest::DEAL::Discard);
}

// Reports only chests that are still locked and whose unlock price is in gems. A chest sold or
// discarded before its first tap has no record yet, so one is chosen here to learn its price.
void ChestConsumeBase::ReportDeal(DealWithChest::DEAL deal) {
    const Handle<CampObjectBase> host = HostObject();
    const eConsumeType lockedKind = IsEventChest() ? eConsumeType::EVENT_LOCKED_CHEST : eConsumeType::LOCKED_CHEST;
    if (!host || !host->Spec() || host->ConsumeType() != lockedKind) return;
    if (!ChooseContents() || !_chestSpec) return;
    if (_chestSpec->UnlockCurrencyType != eCurrencyType::GEM_STONE) return;
    if (IsEventChest()) {
        AppEventManager::Instance().DealWithChestEvent(deal, _chestSpec->UnlockPrice, host->ObjectID());
    } else {
        AppEventManager::Instance().DealWithChest(deal, _chestSpec->UnlockPrice, host->ObjectID());
    }
}

void ChestConsume::SetFixedContents(int id) {
    Record().ConsumeData->fixedChestContentsID = id;
}

// A record without consume data counts as not pinned: the 0 makes ChooseRecordID roll the chest's
// die.
int ChestConsume::TakeFixedContents() {
    const auto& consume = Record().ConsumeData;
    return consume ? consume->fixedChestContentsID : 0;
}
