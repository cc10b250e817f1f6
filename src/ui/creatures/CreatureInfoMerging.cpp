/*
 * Carries out the merges chosen in the collection window. DeleteEgg and DeleteRoruze count the
 * matching items again, take three or five off the board, raise the quest events, make the
 * results, tell the player and hide the window. Eggs roll dice for their creatures; creatures rise
 * a level, or at the top of a tier become nests. Each check that can refuse a merge stands before
 * the first removal, as nothing here puts items back.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "analytics/AppEventManager.h"
#include "base/Random.h"
#include "base/text/Format.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/services/ChestEventPoints.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "core/utils/RandomPicks.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/creatures/HatchingSpecs.h"
#include "data/specs/objects/ObjectSpec.h"
#include "save/DataManager.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"
#include "ui/creatures/CreatureHoldings.h"
#include "ui/creatures/PopupCreatureInfo.h"

// Merging from the collection: the items leave the board at once, and the results land around the house with the
// fewest sleepers, as if they had been merged there.

namespace {

constexpr const char* Where = "Creature Info";
constexpr float ThrowRadius = 100;
constexpr float ThrowSeconds = 2;
/// About as tall as a creature or a nest stands over its feet, in world units.
constexpr float ResultHeight = 150;
constexpr float SealBubbleRadius = 50;
constexpr float CameraSeconds = 0.3f;
constexpr float CameraPause = 0.3f;
/// Creature levels come in tiers of four; the top of a tier merges into a nest of the next.
constexpr int LevelsPerTier = 4;
/// A tier-up nest's chain is its creature chain plus this.
constexpr int NestChainOffset = 1000;
constexpr int CreatureCampQuestObject = 1102201;
constexpr int CreatureCampQuestID = 5002;
/// "{0} merged into {1}!", and "{0} merged, but nothing hatched this time." for eggs whose every roll failed.
constexpr int MergedIntoText = 512056;
constexpr int MergedIntoNothingText = 512057;

// Callers have already made sure of at least three. From 3 or 4 items comes one result, from 5 or
// more come two; one call never makes more, even with ten items.
int ResultCount(int available) {
    return available < CreatureHoldings::LargeMerge ? 1 : 2;
}

// Must be given the same number as ResultCount: 4 items lose 3 and leave 1, 7 items lose 5 and
// leave 2.
int TakenCount(int available) {
    return available < CreatureHoldings::LargeMerge ? CreatureHoldings::SmallMerge : CreatureHoldings::LargeMerge;
}

void RaiseQuest(QuestType type, int chainID, int count) {
    EventManager::TriggerEvent(QuestEvent(type, {.targetId = chainID, .targetCount = count}));
}

// The first two events count results, not items used: a merge of three sends 1 with each, a merge
// of five sends 2 and adds the two five-merge events.
void RaiseMergeQuests(QuestType kind, int chainID, int results, int taken) {
    RaiseQuest(kind, chainID, results);
    RaiseQuest(QuestType::MERGE, chainID, results);
    if (taken < CreatureHoldings::LargeMerge) return;
    RaiseQuest(QuestType::MERGE_5, chainID, 1);
    RaiseQuest(QuestType::MERGE_5_RESULT_COUNTED, chainID, 2);
}

/// The cell of the house with the fewest sleepers; without a house, the camp's first cell.
CampCell* HouseCell() {
    CampBase* camp = CampEngine::GetCamp();
    if (!camp) return nullptr;
    // A house that stands on no cell counts as no house, so the search falls through to cell (0,
    // 0).
    if (const auto house = camp->TryGetMostLessSleepHouse()) {
        if (CampCell* cell = house->Campcell()) return cell;
    }
    return CampEngine::GetCampCell(0, 0);
}

/// Where made creatures appear: at the house with the fewest sleepers. Without one, on the free land nearest the
/// corner cell: the world's origin is that cell's outer tip, over the sky off the land, where a creature could not be
/// seen standing and the view would go to empty sky. Only a board with no free land leaves them at the origin.
Vec3 CreatureSpot() {
    CampBase* camp = CampEngine::GetCamp();
    if (!camp) return Vec3{0};
    if (const auto house = camp->TryGetMostLessSleepHouse(); house && house->Campcell()) {
        return house->Campcell()->DisplayPos();
    }
    const CampCell* land = camp->FindCenterEmptyCell();
    return land ? CampEngine::CellMiddlePosition(land->Pos()) : Vec3{0};
}

void ThrowNearby(RoruzeBase& creature) {
    const Vec2 shift = Random::InsideUnitCircle() * ThrowRadius;
    // The circle keeps the landing point within 100 units in x and y. The z moves with y, so a
    // shift of (30, 40) adds (30, 40, 40).
    creature.Throw(creature.GetPosition() + Vec3{shift.x, shift.y, shift.y}, ThrowSeconds, true);
}

bool IsMainCamp() {
    return CampEngine::CurrentCampType() == eCampType::MAIN;
}

bool IsDimensionable(int id) {
    const SpecManager& specs = Global::SpecMgr();
    if (Utils::IsObjectID(id)) {
        const auto object = specs.TryGetObjectSpec(id);
        return object && object->IsDimensionable;
    }
    const auto creature = specs.TryGetCreatureSpec(id);
    return creature && creature->IsDimensionable;
}

std::string NameOf(int id) {
    const SpecManager& specs = Global::SpecMgr();
    if (Utils::IsObjectID(id)) {
        const auto object = specs.TryGetObjectSpec(id);
        return object ? Utils::GetLocalString(object->StrIdObjName) : std::string();
    }
    const auto creature = specs.TryGetCreatureSpec(id);
    return creature ? Utils::GetLocalString(creature->StrIdName) : std::string();
}

std::string Counted(int id, int count) {
    return count > 1 ? fmt::format("{} x{}", NameOf(id), count) : NameOf(id);
}

/// Says over the spot where the results land what the merge took and made: the window closes and the view moves
/// there, and without a word the player cannot tell that anything merged.
void TellMerged(int mergedID, int taken, const std::vector<int>& made, Vec3 where) {
    std::vector<std::string> results;
    // Joins runs of neighbouring equal IDs: A and A give "A x2", A and B give "A, B". Joining
    // neighbours is enough, as a merge makes two results at most.
    for (auto at = made.begin(); at != made.end();) {
        const auto end = std::find_if(at, made.end(), [id = *at](int each) { return each != id; });
        results.push_back(Counted(*at, static_cast<int>(end - at)));
        at = end;
    }
    const std::string merged = Counted(mergedID, taken);
    const std::string text = results.empty() ? Text::Format(Utils::GetLocalString(MergedIntoNothingText), merged)
                                             : Text::Format(Utils::GetLocalString(MergedIntoText), merged,
                                                            fmt::format("{}", fmt::join(results, ", ")));
    // The results come down about the spot, up to the throw's reach from it, and stand as tall as a creature there.
    const Vec3 over = where + Vec3(0, ThrowRadius + ResultHeight, 0);
    // Below the spot only the throw's reach counts, as the height rises from the feet: the span
    // runs from 250 above to 100 below.
    const Vec3 under = where - Vec3(0, ThrowRadius, 0);
    ToastMessage::ShowWordsToReadBeside(text, over, under);
}

bool HasSpec(int id) {
    const SpecManager& specs = Global::SpecMgr();
    return Utils::IsObjectID(id) ? specs.TryGetObjectSpec(id) != nullptr : specs.TryGetCreatureSpec(id) != nullptr;
}

}  // namespace

bool PopupCreatureInfo::GetMergableExist() {
    for (const auto& egg : Global::SpecMgr().GetEggList()) {
        if (CreatureHoldings::Of(egg->ChainID).IsMergeable()) return true;
    }
    return false;
}

// Merges eggs of the same level as objectid. Only the level is compared, so _listEggs must hold a
// single chain; the same goes for _listRoruzes in DeleteRoruze. The number to merge comes from the
// eggs still alive in the list, while mergecount goes only to the analytics event.
void PopupCreatureInfo::DeleteEgg(int objectid, int mergecount) {
    const int level = Utils::GetObjectLevel(objectid);
    std::vector<Handle<CampObjectBase>> eggs;
    for (const Handle<CampObjectBase>& egg : _listEggs) {
        if (egg && egg->Level() == level) eggs.push_back(egg);
    }
    const int available = static_cast<int>(eggs.size());
    if (available < CreatureHoldings::SmallMerge) return;
    const auto mergeSpec = Global::SpecMgr().TryGetEggMergeSpec(objectid);
    const auto eggSpec = Global::SpecMgr().TryGetObjectSpec(objectid);
    // Both specs are needed after the eggs are gone, so a missing one ends the merge while they
    // are still on the board.
    if (!mergeSpec || !eggSpec) {
        SRLog::LogError("머지스펙 없음");
        return;
    }

    const int results = ResultCount(available);
    const int taken = TakenCount(available);
    // The cell has to be read before the loop detaches the eggs; quest and bonus items are placed
    // from it later.
    CampCell* origin = eggs.front()->Campcell();
    for (int i = 0; i < taken; ++i) {
        const Handle<CampObjectBase>& egg = eggs[i];
        egg->DetachFromCampCells();
        // The handle is tested again in case detaching has already ended the egg.
        if (egg) egg->Terminate();
    }
    // Score and quests count the expected results, not the hatched ones, since the rolls come
    // later and may fail.
    CampModuleRegistry::Running<ChestEventPoints>().IncreaseScore(results, taken);
    RaiseMergeQuests(QuestType::MERGE_EGG, eggSpec->ChainID, results, taken);

    int resultLevel = 0;
    std::vector<int> made;
    for (int i = 0; i < results; ++i) {
        const std::optional<int> creatureID = mergeSpec->DiceResult.TryRollDice();
        // An empty roll hatches nothing: five eggs give two rolls, and if one is empty a single
        // creature appears.
        if (!creatureID) continue;
        for (const Handle<RoruzeBase>& creature : MakeCreatures(*creatureID, 1)) {
            CheckMakeMysteriousSeal(objectid, *creatureID);
            ThrowNearby(*creature);
            resultLevel = creature->Level();
            made.push_back(*creatureID);
        }
    }
    TellMerged(objectid, taken, made, CreatureSpot());
    if (IsMainCamp()) {
        AppEventManager::Instance().RoruzeMerged(objectid, Where, results, resultLevel, mergecount);
        OpenCreatureCampQuest(origin);
    }
    for (int i = 0; i < results; ++i) RollMergeBonus(*eggSpec, origin);
    Hide();
}

void PopupCreatureInfo::OpenCreatureCampQuest(CampCell* origin) {
    SUserData& user = *Global::DataMgr().CurUserData();
    if (user.IsPlayableCreatureCamp() || !user.CanStartCreatureCampOpenQuest()) return;
    user.SetCreatureCampStatus(SUserData::CreatureCampQuestStarted);
    CampEngine::MakeAndLocateItem(CreatureCampQuestObject, 1, origin, eAttachType::EGG_MERGE_FROM_CREATURE_INFO_POPUP,
                                  CreatureCampQuestID);
}

void PopupCreatureInfo::RollMergeBonus(const ObjectSpec& egg, CampCell* origin) {
    // The first dice give the number of bonuses, 0 if they give nothing, and the second pick an
    // item for each. With 2 bonuses and one empty pick, one item is made.
    const int bonuses = egg.DiceMergeBonus.TryRollDice().value_or(0);
    for (int i = 0; i < bonuses; ++i) {
        if (const std::optional<int> bonus = egg.DiceMergeBonusResult.TryRollDice()) {
            CampEngine::MakeAndLocateItem(*bonus, 1, origin, eAttachType::EGG_MERGE_FROM_CREATURE_INFO_POPUP);
        }
    }
}

void PopupCreatureInfo::DeleteRoruze(int creatureid, int mergecount) {
    const auto spec = Global::SpecMgr().TryGetCreatureSpec(creatureid);
    if (!spec) {
        SRLog::LogErrorFormat("[PopupCreatureInfo] No creature {} to merge", creatureid);
        return;
    }
    std::vector<Handle<RoruzeBase>> same;
    for (const Handle<RoruzeBase>& creature : _listRoruzes) {
        if (creature && creature->Level() == spec->Level) same.push_back(creature);
    }
    const int available = static_cast<int>(same.size());
    if (available < CreatureHoldings::SmallMerge) return;

    const int results = ResultCount(available);
    const int taken = TakenCount(available);
    ModuleCreatureManager& creatures = CampEngine::Mod_CreatureMgr();
    for (int i = 0; i < taken; ++i) {
        if (same[i]) creatures.DeleteRoruze(*same[i]);
    }
    RaiseMergeQuests(QuestType::MERGE_CREATURE, spec->ChainID, results, taken);

    const int level = spec->Level;
    // Rounds up to the tier: level 3 gives 6 / 4 = 1 and level 5 gives 8 / 4 = 2. Level 4 is the
    // top of tier 1, so its nest has level 2.
    const int tier = (level + LevelsPerTier - 1) / LevelsPerTier;
    int resultLevel = 0;
    if (level % LevelsPerTier == 0) {
        const int nest = Utils::MakeObjectID(spec->ChainID + NestChainOffset, tier + 1, true);
        const Vec3 where = MakeTierUpNest(nest, results);
        for (int i = 0; i < results; ++i) CheckMakeMysteriousSeal(creatureid, nest);
        // Round brackets make a list of as many copies of nest as there are results; braces would
        // make a list of those two numbers. For nests resultLevel stays 0.
        TellMerged(creatureid, taken, std::vector<int>(results, nest), where);
    } else {
        const int next = Utils::MakeCreatureID(spec->ChainID, level + 1);
        const std::vector<Handle<RoruzeBase>> made = MakeCreatures(next, results);
        for (int i = 0; i < results; ++i) CheckMakeMysteriousSeal(creatureid, next);
        for (const Handle<RoruzeBase>& creature : made) ThrowNearby(*creature);
        if (!made.empty()) resultLevel = made.front()->Level();
        // Tells of the creatures that were really made, which can be fewer than results.
        TellMerged(creatureid, taken, std::vector<int>(made.size(), next), CreatureSpot());
    }
    if (IsMainCamp()) AppEventManager::Instance().RoruzeMerged(creatureid, Where, results, resultLevel, mergecount);
    Hide();
}

// Makes up to count creatures on one spot, read once so that they and the camera share it. Those
// that fail are logged and left out, so callers use the handles in the list without a test. The
// camera moves even if none was made.
std::vector<Handle<RoruzeBase>> PopupCreatureInfo::MakeCreatures(int creatureID, int count) {
    const Vec3 spot = CreatureSpot();
    std::vector<Handle<RoruzeBase>> made;
    for (int i = 0; i < count; ++i) {
        const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(creatureID);
        if (!creature) {
            SRLog::LogErrorFormat("[PopupCreatureInfo] Could not make the creature {}", creatureID);
            continue;
        }
        creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
        creature->SetPosition(spot);
        made.push_back(creature);
    }
    CampEngine::SetCameraFocusOnPoint(CameraSeconds, CameraPause, spot.x, spot.y, CampEngine::KeepZoom);
    return made;
}

Vec3 PopupCreatureInfo::MakeTierUpNest(int objectID, int count) {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_object_made_lumora);
    if (IsMainCamp() && objectID % 10 == 2) {
        // Read before the nests are made, and only once, so that two nests report the same answer.
        const bool isFirst = !Global::DataMgr().UserExperienceData()->IsAlreadyDiscoverd(objectID);
        for (int i = 0; i < count; ++i) AppEventManager::Instance().Tier2EggNestCreated(objectID, isFirst);
    }
    const CampEngine::DroppedItems dropped = CampEngine::MakeAndDropShopItemBubblingGuranteed(
        objectID, count, eAttachType::TIERUP_NEST_FROM_CREATUREINFO_POPUP);
    // With a usable first object the discovery effect plays on it and its centre becomes the place
    // for the toast. Otherwise the camera is sent to the drop position, which is returned instead.
    if (!dropped.objects.empty() && dropped.objects.front()) {
        CampEngine::PlayTier2DiscoverEffect(*dropped.objects.front());
        return dropped.objects.front()->GetCenterPosition();
    }
    CampEngine::PlayMoveAndZoomCamera(dropped.position, -1);
    return dropped.position;
}

void PopupCreatureInfo::CheckMakeMysteriousSeal(int mergeID, int newID) {
    // The order matters: no roll is made unless the merged item is dimensionable, and no seal is
    // made unless the result has a spec.
    if (!IsDimensionable(mergeID) || !Utils::IsRollMysteriousSeal() || !HasSpec(newID)) return;
    const Handle<CampObjectBase> seal = CampEngine::TryCreateMysteriousSeal(newID);
    if (!seal) return;
    // Without a house the seal starts from the camp's first cell, as a dropped shop item does.
    CampCell* pivot = HouseCell();
    CampBase* camp = CampEngine::GetCamp();
    // By now the seal exists and must end up somewhere: on an empty cell near the pivot that fits
    // its size, or in a floating bubble if there is no such cell or attaching fails.
    CampCell* cell = camp && pivot ? camp->TryGetNearlistEmptyCellWithSize(pivot, seal->ObjSize()) : nullptr;
    if (cell && seal->TryAttachToActiveCampCellOnly(cell, eAttachType::DIMENSION_FROM_CREATUREINFO_POPUP_MERGE)) {
        seal->AppearOnCell();
        return;
    }
    // Without a pivot the bubble is given no place, and the floating object module has to settle
    // it.
    const std::optional<Vec3> place = pivot ? std::optional(pivot->DisplayPos()) : std::nullopt;
    CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(seal, SealBubbleRadius, place);
}
