/*
 * Decides whether a mail reward can be granted now, and grants it. A check looks up the spec,
 * running service or camp that the reward depends on, and most grants repeat that check before
 * they change anything. Goods for the open camp are made at once around the camera. Event goods
 * and creature camp objects earned while another camp is open are queued in `changes`, while a
 * main camp land is written straight to the save data. Land, areas or a pass the player already
 * has count as a successful grant, not as a failure.
 */
#include "rewards/mail/MailRewards.h"

#include <algorithm>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/services/CardCollection.h"
#include "board/engine/services/DiamondPass.h"
#include "board/engine/services/GachaCurrency.h"
#include "board/engine/services/TempleCurrency.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/containers/FireFlyMagicBoxConsume.h"
#include "board/rewards/Wallet.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConst.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/Ids.h"
#include "data/raw/RawContainers.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/CampSpec.h"
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"
#include "data/specs/events/EventCampSpec.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/shops/ProductSpecs.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/camps/MPSubCreatureCamp.h"
#include "save/features/MPSystemContentsData.h"
#include "save/features/PassUserData.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/SUserData.h"
#include "ui/lobby/LobbyPassPanels.h"
#include "ui/popups/PopupManager.h"

namespace Mail {

namespace {

constexpr float BubbleRadius = 50;
constexpr float FloatingBoxRadius = 100;
// An event object's id is base + event UID * stride + index. With UID 3 and index 12 that is
// 300000000 + 300000 + 12 = 300300012. Indexes must stay below the stride: index 100000 of event 3
// would give the same id as index 0 of event 4.
constexpr int EventObjectBase = 300000000;
constexpr int EventObjectStride = 100000;

// Finds the live instance of a service through its registry slot. The result is null when the slot
// has no accessor or when what it returns is not a Service, so callers test it before use.
template <typename Service>
Service* Running() {
    const CampModuleRegistry::Entry entry = CampModuleRegistry::Find(Service::Slot);
    return entry.current ? dynamic_cast<Service*>(entry.current().Get()) : nullptr;
}

// The engine test comes first, so the camp type is not asked for before an engine exists. Without
// an engine the answer is false, which sends callers down the path that stores the reward for
// later.
bool InCamp(eCampType type) {
    return CampEngine::IsConstructed() && CampEngine::CurrentCampType() == type;
}

// Keeps the camera's x and y but sets z to 0, so that goods appear in the plane z = 0 and not at
// the camera's own depth.
Vec3 AtCamera() {
    const Vec3 camera = CampEngine::MainCameraPosition();
    return {camera.x, camera.y, 0};
}

// Creature camp and main camp keep their premium areas in different specs, so the flag must name
// the camp the land belongs to. The loop does not stop at the first match: several areas may
// answer to the same land. A missing spec hides nothing.
void HidePremiumAreaMarks(int landId, bool inCreatureCamp) {
    const SpecManager& specs = Global::SpecMgr();
    if (inCreatureCamp) {
        if (const auto camp = specs.CreatureCampSpec()) {
            for (const auto& area : camp->GetPremiumAreaDatas()) {
                if (area && area->IsThisPremiumLand(landId)) area->HideUI();
            }
        }
    } else if (const auto camp = specs.CampSpec()) {
        for (const auto& area : camp->PremiumAreas) {
            if (area && area->IsThisPremiumLand(landId)) area->HideUI();
        }
    }
}

/// Creatures hatch at the camera; objects go out in bubbles around it.
void MakeAtCamera(int id, int count, std::optional<eFloatingObjType> bubble) {
    // The position is read once, so that a whole batch shares one center even if it holds many
    // creatures or bubbles.
    const Vec3 at = AtCamera();
    CampEngine::Objects objects;
    for (int i = 0; i < count; ++i) {
        // The id alone decides the kind: an object id goes to the object factory, any other id is
        // tried as a creature. A make that yields nothing is skipped, so fewer goods than `count`
        // can appear.
        if (Utils::IsObjectID(id)) {
            if (const auto made = CampEngine::Mod_ObjectFct().Make(id)) objects.push_back(made);
        } else if (const auto creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(id)) {
            creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
            creature->SetPosition(at);
        }
    }
    // Creatures are placed directly and are not collected, so a batch of creatures ends here
    // without asking for bubbles. The same holds for a count of zero or less.
    if (objects.empty()) return;
    auto& floating = CampEngine::Mod_FloatingObjectMgr();
    if (bubble) {
        floating.SpawnExceptionMakeBubblesReward(*bubble, objects, at, BubbleRadius);
    } else {
        floating.SpawnExceptionMakeBubbles(objects, at, BubbleRadius);
    }
}

// True for a box that is still locked, carries the firefly id `iid` and stands on a cell that is
// itself open. A box without save data, without firefly data or without a cell does not match.
bool IsLockedBoxOnOpenCell(const CampObjectBase& box, int iid) {
    const auto& record = box.Data();
    if (!record || !record->IsLocked || !record->FireflymboxData || record->FireflymboxData->Fid() != iid) return false;
    const CampCell* cell = box.Campcell();
    return cell && !cell->IsLocked();
}

bool IsPassRunning(const DiamondPass* pass) {
    if (!pass || !pass->IsDiamondPassRunning()) {
        // The logged flag tells two cases apart: true means the pass service exists but runs no
        // pass, false means that no service was found.
        SRLog::LogErrorFormat("[Mail Reward Data] No Diamond pass events in progress. {}", pass != nullptr);
        return false;
    }
    return true;
}

// Creature power is tested before the pass, so a player who lacks both gets just the power message
// in the log. Without an engine the power cannot be read, which counts as too little.
bool CanTakePass(const DiamondPass* pass) {
    if (!CampEngine::IsConstructed() ||
        CampEngine::Mod_CreatureMgr().Totalpower() < GameConst::DIAMONDPASS_MINCREATUREPOWER) {
        SRLog::LogError("[Mail Reward Data] Creature power is not enough.");
        return false;
    }
    return IsPassRunning(pass);
}

// Null when the system contents data is absent or holds no pass record; the caller must refuse the
// reward then.
std::shared_ptr<DiamondPassUserData> PassRecord() {
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    return contents ? contents->diamondPass : nullptr;
}

void ShowPassPopup() {
    PopupManager::Instance().ForceShow(E_Resource::DiamondPass_Main);
}

// The save data must allow an event before the spec is asked for, so a spec that is still loaded
// is not enough to count as running.
std::shared_ptr<EventCampSpec> RunningEventCamp() {
    if (!Global::DataMgr().AbleEvent()) return nullptr;
    return Global::SpecMgr().GetEventCampSpec();
}

int EventObjectID(int index) {
    return index + Global::DataMgr().GetEventUID() * EventObjectStride + EventObjectBase;
}

// Missing user data counts as a camp that is not open yet.
bool IsCreatureCampPlayable() {
    const auto user = Global::DataMgr().CurUserData();
    if (user && user->IsPlayableCreatureCamp()) return true;
    SRLog::LogError("[Mail Reward Data] Not yet open Creature Camp");
    return false;
}

}  // namespace

// Diamonds and their bonus goods, once whatever the count.

bool MailReward_DiamondPack::IsRewardAvailable(int rewardIndex) {
    if (Global::SpecMgr().TryGetDiamonShopSpec(rewardIndex)) return true;
    SRLog::LogErrorFormat("[Mail Reward Data] Not found diamond shop data {}", rewardIndex);
    return false;
}

// The spec is looked up before the diamonds are credited, so a false result means that nothing was
// given. After that point the grant reports success even if a single bonus could not be made.
bool MailReward_DiamondPack::EarnReward(int rewardIndex, int /*count*/) {
    const auto spec = Global::SpecMgr().TryGetDiamonShopSpec(rewardIndex);
    if (!spec) {
        SRLog::LogErrorFormat("[Mail Reward Data] Not found diamond shop data {}", rewardIndex);
        return false;
    }
    Wallet::EarnDiamonds(spec->DiamondCount, DiamondEarn::WHERE::ETC, "mail");
    const Vec3 at = AtCamera();
    CampEngine::Objects objects;
    // Each bonus is made `Count` times, so a bonus with Count 3 yields three separate goods.
    // Creatures hatch at once at the camera, while objects of all bonuses gather in one list and
    // leave in one spawn of reward bubbles.
    for (const DiamondShopBonus& bonus : spec->BonusList) {
        for (int i = 0; i < bonus.Count; ++i) {
            if (!Utils::IsObjectID(bonus.BonusID)) {
                if (const auto creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(bonus.BonusID)) {
                    creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
                    creature->SetPosition(at);
                }
            } else if (const auto made = CampEngine::Mod_ObjectFct().Make(bonus.BonusID)) {
                objects.push_back(made);
            }
        }
    }
    if (!objects.empty()) {
        CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubblesReward(eFloatingObjType::BUBBLE_REWARD, objects,
                                                                            at, BubbleRadius);
    }
    return true;
}

// A premium land of the main camp, which belongs to the main camp whichever camp the mail is read in.

bool MailReward_PremiumLand::IsRewardAvailable(int rewardIndex) {
    if (Global::SpecMgr().TryGetPremiumLandSpec(rewardIndex)) return true;
    SRLog::LogErrorFormat("[Mail Reward] Premium land spec with index {} does not exist.", rewardIndex);
    return false;
}

// Works in two ways. With the main camp open, the camp manager opens the land on the board and the
// marks on it are hidden. In another camp, or with no engine, the unlock is written to the save
// data alone, since there is no main camp board to change.
bool MailReward_PremiumLand::EarnReward(int rewardIndex, int /*count*/) {
    if (!IsRewardAvailable(rewardIndex)) return false;
    auto& data = Global::DataMgr();
    // Tested before either path, so a land that is open already is neither recorded nor opened a
    // second time.
    if (data.IsAreaUnlocked(eCampType::MAIN, rewardIndex)) return true;
    if (!InCamp(eCampType::MAIN)) {
        data.AddUnlockAreaData(eCampType::MAIN, rewardIndex);
        return true;
    }
    if (CampEngine::Mod_CampMgr().OpenPremiumLand(rewardIndex)) {
        HidePremiumAreaMarks(rewardIndex, false);
    } else {
        SRLog::LogErrorFormat("[Mail Reward] Failed to open premium land {}.", rewardIndex);
    }
    return true;
}

// A firefly box, unlocked, on a free spot of the current camp.

bool MailReward_FireflyBox::IsRewardAvailable(int rewardIndex) {
    if (!Global::SpecMgr().TryGetFireflyMagicBoxSpec(rewardIndex)) {
        SRLog::LogErrorFormat("[Mail Reward Data] Not Found Firefly box data. {}", rewardIndex);
        return false;
    }
    if (!CampEngine::IsConstructed()) return false;
    for (const auto& box : CampEngine::GetCampObjectsFromChainType(eChainType::FIRE_FLY_BOX, 1, true)) {
        if (box && IsLockedBoxOnOpenCell(*box, rewardIndex)) {
            SRLog::LogErrorFormat("[Mail Reward Data] Target Firefly box is null or has no camp cell. {}", rewardIndex);
            return false;
        }
    }
    return true;
}

// Makes the first box of its chain and stores the reward index in its save data, since the object
// id itself does not tell which firefly it holds.
bool MailReward_FireflyBox::EarnReward(int rewardIndex, int /*count*/) {
    if (!IsRewardAvailable(rewardIndex)) return false;
    const Handle<CampObjectBase> box =
        CampEngine::Mod_ObjectFct().Make(Utils::MakeObjectIDByChainType(eChainType::FIRE_FLY_BOX, 1));
    if (!box || !box->Data()) return false;
    // A newly made box may have no firefly record yet, and the id needs one to be stored in.
    if (!box->Data()->FireflymboxData) box->Data()->FireflymboxData = std::make_shared<FireFlyMagicBoxDataToSave>();
    box->Data()->FireflymboxData->SetFid(rewardIndex);
    // Runs after the id is set, so the box already carries its firefly when it is unlocked.
    if (auto* consume = box->Object().GetComponent<FireFlyMagicBoxConsume>().Get()) consume->OnUnlockSuccess();
    CampBase* camp = CampEngine::Mod_CampMgr().GetCamp();
    // The search uses the box's own size, so a cell that is free but has too little room around it
    // does not count.
    CampCell* cell = camp ? camp->FindRandomEmptyCellWithSize(box->ObjSize()) : nullptr;
    if (cell && box->TryForceAttachToCampCell(cell, eAttachType::USER_CS_FIREFLYBOX)) {
        box->RefreshPosition();
    } else {
        // Reached when there is no camp, no fitting cell or a refused attachment. The box floats
        // in a bubble instead, so a full board does not cost the player the reward.
        CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(box, FloatingBoxRadius);
    }
    return true;
}

// Board objects, in plain bubbles.

bool MailReward_Object::IsRewardAvailable(int rewardIndex) {
    return Global::SpecMgr().TryGetObjectSpec(rewardIndex) != nullptr;
}

// Makes `count` separate objects. A count of zero makes none and still returns true.
bool MailReward_Object::EarnReward(int rewardIndex, int count) {
    if (!IsRewardAvailable(rewardIndex)) return false;
    MakeAtCamera(rewardIndex, count, std::nullopt);
    return true;
}

// The diamond pass: its premium half, or a position in it.

bool MailReward_PremiumDiaPass::IsRewardAvailable(int /*rewardIndex*/) {
    return CanTakePass(Running<DiamondPass>());
}

// Fails only when no pass is running. Otherwise both outcomes of the purchase report success: a
// new premium pass plays its effect, and the other case opens the pass popup.
bool MailReward_PremiumDiaPass::EarnReward(int /*rewardIndex*/, int /*count*/) {
    DiamondPass* pass = Running<DiamondPass>();
    if (!IsPassRunning(pass)) return false;
    // A pass owned already is no failure of the mail: the popup shows it all the same.
    if (pass->PurchasePremiumPassForMail()) {
        pass->ShowPurchaseEffect();
    } else {
        ShowPassPopup();
    }
    return true;
}

// The index packs two numbers. For 990305 the milestone is 990305 mod 100 = 5 and the claimed
// count is 305 / 100 = 3, which fits a season of 10 milestones. Both numbers may equal the
// milestone count but not exceed it. The pass record must exist too, because the grant writes into
// it.
bool MailReward_DiapassProgress::IsRewardAvailable(int rewardIndex) {
    DiamondPass* pass = Running<DiamondPass>();
    if (!CanTakePass(pass)) return false;
    // A position past the season's milestones would mark claims that the season does not have.
    const DiamondPassPosition position = DiamondPassPosition::Of(rewardIndex);
    const int milestones = pass->MileStoneCount();
    if (rewardIndex < 0 || position.claimed < 0 || position.claimed > milestones || position.milestone > milestones) {
        SRLog::LogErrorFormat("[Mail Reward Data] Diamond pass position {} is outside the season's {} milestones",
                              rewardIndex, milestones);
        return false;
    }
    return PassRecord() != nullptr;
}

// Replaces the player's position in the pass instead of adding to it, so an earlier position
// further along is overwritten.
bool MailReward_DiapassProgress::EarnReward(int rewardIndex, int /*count*/) {
    DiamondPass* pass = Running<DiamondPass>();
    const auto record = PassRecord();
    if (!IsPassRunning(pass) || !record || !IsRewardAvailable(rewardIndex)) return false;
    const DiamondPassPosition position = DiamondPassPosition::Of(rewardIndex);
    record->mileStoneIndex = position.milestone;
    // Both claim lists are emptied first; otherwise old claims would remain beside the new ones or
    // appear twice.
    record->listClaimedBasicRewardIndexs.clear();
    record->listClaimedDiamondPassRewardIndexs.clear();
    // Claims are a run from 0: with 3 claimed, the basic list becomes 0, 1, 2. The premium list
    // gets the same entries only if the player has the premium pass; without it those rewards stay
    // unclaimed.
    for (int i = 0; i < position.claimed; ++i) {
        record->listClaimedBasicRewardIndexs.push_back(i);
        if (record->hasPremiumPass) record->listClaimedDiamondPassRewardIndexs.push_back(i);
    }
    record->mileStoneProgress = 0;
    // The record is complete at this point, so the restart, the lobby panel and the popup all run
    // after the new position is in place. The panel is optional, as the lobby may not be present.
    pass->ReStartMileStone();
    if (auto* panels = ServiceSlot<LobbyPassPanels>::Get()) panels->RefreshDiamondPass();
    ShowPassPopup();
    return true;
}

// The event camp: objects and areas, delivered there.

bool MailReward_EventObject::IsRewardAvailable(int rewardIndex) {
    if (!RunningEventCamp()) {
        SRLog::LogError("[Mail Reward Data] No events in progress");
        ToastMessage::Show(ToastMessageType::NoEventInProgress);
        return false;
    }
    if (!Global::SpecMgr().TryGetObjectSpec(EventObjectID(rewardIndex))) {
        SRLog::LogErrorFormat("[Mail Reward Data] Not found object spec. {}", EventObjectID(rewardIndex));
        ToastMessage::Show(ToastMessageType::NoEventInProgress);
        return false;
    }
    return true;
}

bool MailReward_EventObject::EarnReward(int rewardIndex, int count) {
    if (!IsRewardAvailable(rewardIndex)) return false;
    const int id = EventObjectID(rewardIndex);
    // In the event camp the objects appear at once at the camera's center.
    if (InCamp(eCampType::EVENT)) {
        for (int i = 0; i < count; ++i) CampEngine::TryMakeBubbledObjectReward(id, eRewardPostion::CAMERA_CENTER);
        return true;
    }
    // Outside the event camp there is no board to put them on, so delivery depends on `changes`.
    // Without it the grant fails before anything is queued. A count of 3 queues three entries, not
    // one entry with a count.
    if (!changes) return false;
    auto& rewards = changes->Event().listInstantRewardBubbledObjects;
    for (int i = 0; i < count; ++i) rewards.push_back({id, eRewardPostion::CAMERA_CENTER});
    return true;
}

// Goal areas and ordinary areas live in separate lists. The spec says which kind the id is, and
// just that list is searched for it; null entries are passed over.
bool MailReward_EventUnlockArea::IsRewardAvailable(int rewardIndex) {
    const auto spec = RunningEventCamp();
    if (!spec) {
        ToastMessage::Show(ToastMessageType::NoEventInProgress);
        return false;
    }
    const auto hasId = [rewardIndex](const auto& area) { return area && area->ID == rewardIndex; };
    const bool found = spec->IsGoalArea(rewardIndex) ? std::ranges::any_of(spec->listGoalArea, hasId)
                                                     : std::ranges::any_of(spec->listArea, hasId);
    if (found) return true;
    SRLog::LogErrorFormat("[Mail Reward Data] Not a valid area or goal area: {}", rewardIndex);
    ToastMessage::Show(ToastMessageType::NoEventInProgress);
    return false;
}

bool MailReward_EventUnlockArea::EarnReward(int rewardIndex, int /*count*/) {
    if (!IsRewardAvailable(rewardIndex)) return false;
    // Used without a null test because the check above has just found the same spec. Moving this
    // line before the check would lose that guarantee.
    const auto spec = RunningEventCamp();
    const auto record = Global::DataMgr().CurUserEventData();
    const bool isGoal = spec->IsGoalArea(rewardIndex);
    // Goal areas and ordinary areas have separate unlock records, so the lookup must follow the
    // kind. With no event record the area is treated as not yet open.
    if (record && (isGoal ? record->IsGoalAreaActivated(rewardIndex) : record->IsAreaUnlocked(rewardIndex))) {
        return true;
    }
    if (InCamp(eCampType::EVENT)) {
        // Besides the save entry, each kind needs its own skill call, so that the running camp
        // applies the opening now and not just on the next load.
        if (isGoal) {
            if (record) record->AddGoalAreaActivated(rewardIndex);
            CampEngine::Mod_SkillMgr().AddCampAcitvateGoalAreaSkill(rewardIndex);
        } else {
            Global::DataMgr().AddUnlockAreaData(eCampType::EVENT, rewardIndex);
            CampEngine::Mod_SkillMgr().AddCampUnlockAreaSkill(rewardIndex, 0, false);
        }
        return true;
    }
    if (!changes) return false;
    // Goal and ordinary areas go into the same list here; whoever applies it has to tell them
    // apart by id.
    changes->Event().unlockAreas.push_back(rewardIndex);
    return true;
}

// The creature camp: its premium lands and its objects.

bool MailReward_CreaturePremiumLand::IsRewardAvailable(int rewardIndex) {
    if (!IsCreatureCampPlayable()) {
        ToastMessage::Show(ToastMessageType::NotOpenedCreatureCamp);
        return false;
    }
    const auto camp = Global::SpecMgr().CreatureCampSpec();
    if (!camp || !camp->GetPremiumAreaData(rewardIndex)) {
        SRLog::LogErrorFormat("[Mail Reward Data] Not set premium area data for index: {}", rewardIndex);
        ToastMessage::Show(ToastMessageType::NotOpenedCreatureCamp);
        return false;
    }
    return true;
}

// The activation goes through the camp manager whichever camp is open, unlike the creature objects
// below, which are queued.
bool MailReward_CreaturePremiumLand::EarnReward(int rewardIndex, int /*count*/) {
    if (!IsRewardAvailable(rewardIndex)) return false;
    const auto record = Global::DataMgr().CurSubCreatureCampData();
    if (record && record->IsGoalAreaActivated(rewardIndex)) return true;
    // The marks are hidden only after a successful activation, so an area that stayed closed keeps
    // them.
    if (CampEngine::Mod_CampMgr().ActivatePremiumLnadGoalArea(rewardIndex)) HidePremiumAreaMarks(rewardIndex, true);
    if (changes) changes->toCreatureCamp = true;
    return true;
}

// The object must be listed in the creature camp's own table as well as have a spec; an ordinary
// board object is refused even though its spec exists. Problems with the camp show a toast,
// problems with the id are just logged.
bool MailReward_CreatureObject::IsRewardAvailable(int rewardIndex) {
    if (!IsCreatureCampPlayable()) {
        ToastMessage::Show(ToastMessageType::NotOpenedCreatureCamp);
        return false;
    }
    const auto table = RawDataManager::RawSubCCDataContainer();
    if (!table || !Global::SpecMgr().CreatureCampSpec()) {
        SRLog::LogError("[Mail Reward Data] No events in progress");
        ToastMessage::Show(ToastMessageType::NotOpenedCreatureCamp);
        return false;
    }
    if (std::ranges::none_of(table->ObjGenerals, [rewardIndex](const auto& row) { return row.objID == rewardIndex; })) {
        SRLog::LogErrorFormat("[Mail Reward Data] This is not a Creature Camp Object. {}", rewardIndex);
        return false;
    }
    if (!Global::SpecMgr().TryGetObjectSpec(rewardIndex)) {
        SRLog::LogErrorFormat("[Mail Reward Data] Not found object spec. {}", rewardIndex);
        return false;
    }
    return true;
}

// Follows the same two paths as the event objects: bubbles at once inside the creature camp,
// otherwise one queued entry per object, and failure if there is no `changes` to queue them in.
bool MailReward_CreatureObject::EarnReward(int rewardIndex, int count) {
    if (!IsRewardAvailable(rewardIndex)) return false;
    if (InCamp(eCampType::SUB_CREATURE)) {
        for (int i = 0; i < count; ++i) {
            CampEngine::TryMakeBubbledObjectReward(rewardIndex, eRewardPostion::CAMERA_CENTER);
        }
        return true;
    }
    if (!changes) return false;
    auto& rewards = changes->Creature().listInstantRewardBubbledObjects;
    for (int i = 0; i < count; ++i) rewards.push_back({rewardIndex, eRewardPostion::CAMERA_CENTER});
    return true;
}

// Creatures, hatching at the camera.

bool MailReward_Creature::IsRewardAvailable(int rewardIndex) {
    if (Global::SpecMgr().TryGetCreatureSpec(rewardIndex)) return true;
    SRLog::LogErrorFormat("[Mail Reward Data] Not found creature spec. {}", rewardIndex);
    ToastMessage::Show(ToastMessageType::NotOpenedCreatureCamp);
    return false;
}

// Goes through the same helper as objects; the creature id selects the hatching branch there, so
// no bubbles are made.
bool MailReward_Creature::EarnReward(int rewardIndex, int count) {
    if (!IsRewardAvailable(rewardIndex)) return false;
    MakeAtCamera(rewardIndex, count, std::nullopt);
    return true;
}

// The currencies of the seasonal events, and the card packs.

bool MailReward_GachaCurrency::IsRewardAvailable(int /*rewardIndex*/) {
    const GachaCurrency* gacha = Running<GachaCurrency>();
    return gacha && gacha->GetActiveState();
}

// The amount comes from `count` alone; the index plays no part in the grant. The second lookup is
// used without a null test because the check has just found the service active.
bool MailReward_GachaCurrency::EarnReward(int rewardIndex, int count) {
    if (!IsRewardAvailable(rewardIndex)) return false;
    Running<GachaCurrency>()->AddCurrency(count, "mail");
    return true;
}

bool MailReward_AncientTempleCurrency::IsRewardAvailable(int /*rewardIndex*/) {
    const TempleCurrency* temple = Running<TempleCurrency>();
    return temple && temple->GetActiveState();
}

// Works like the gacha currency: the check proves the service is there, and `count` is the amount
// added.
bool MailReward_AncientTempleCurrency::EarnReward(int rewardIndex, int count) {
    if (!IsRewardAvailable(rewardIndex)) return false;
    Running<TempleCurrency>()->AddCurrency(count, AncientTempleAcquisitionSource::mail_box);
    return true;
}

// Also guards the card handler below: a true result means the card service was found, so the
// handler may use it directly.
bool IsCardSeasonOpen() {
    const CardCollection* cards = Running<CardCollection>();
    return cards && cards->IsSeasonActive();
}

bool MailReward_LumoraCollection::IsRewardAvailable(int rewardIndex) {
    // A pack the collection cannot open refuses the mail before any of its goods is given.
    return IsCardSeasonOpen() && Running<CardCollection>()->GetPackTierByID(rewardIndex) > 0;
}

// Returns the collection's own result, so a pack that fails to open makes the grant fail, unlike
// the currencies, which report success once added.
bool MailReward_LumoraCollection::EarnReward(int rewardIndex, int count) {
    if (!IsRewardAvailable(rewardIndex)) return false;
    return Running<CardCollection>()->OpenCardPackByID(rewardIndex, count);
}

}  // namespace Mail
