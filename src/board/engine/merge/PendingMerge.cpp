/*
 * Turns a finished merge into objects, hatchlings and rewards. Both ways in, the routine after the
 * flight and DeliverNow at once, go through Deliver, where a flag lets only the first of them act.
 * Deliver hatches eggs or spawns objects, and either path collects what found a cell in
 * _newObjects. The bonus, lumora and combo checks read that list, so they must come after the
 * spawning. Delivery contains no wait, which keeps the swap of member records for results within
 * one step.
 */
#include "board/engine/merge/PendingMerge.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "analytics/FunnelSteps.h"
#include "analytics/UserEngagementEvent.h"
#include "base/Log.h"
#include "base/Random.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/containers/DimensionConsume.h"
#include "core/AdPlacement.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/sound/SoundManager.h"
#include "core/utils/Ids.h"
#include "core/utils/RandomPicks.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creaturecamp/CreatureCampRecords.h"
#include "data/specs/events/EventSettingSpec.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ConsumeSpec.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"

namespace {

// In seconds, counted from the delivery: with 0.4 of flight before it, a chain merge is looked for
// about 0.6 seconds after Start.
constexpr float ChainMergeDelay = 0.2f;
constexpr float BubbleRadius = 50;
constexpr float BonusEffectSeconds = 2.5f;
constexpr int MostOrbsPerTree = 5;
constexpr float LureChancePercent = 10;

// The side step is larger than the spread, so the two sides stay apart: a hatchling thrown to the
// left lands 50 to 250 units left of the nest, one thrown to the right as far on the other side.
constexpr float HatchlingSideStep = 150;
constexpr float HatchlingSpread = 100;
constexpr float HatchlingThrowSeconds = 2;

// Both hatch missions are compared for equality with the mission level, so the steps tied to them
// are skipped at any other level.
constexpr int FirstHatchMission = 1;
constexpr int SecondHatchMission = 5;
constexpr int SecondHatchCreatureID = 2500101;

constexpr E_SFX MergeSounds[] = {E_SFX::tovo_sfx_object_merged_1, E_SFX::tovo_sfx_object_merged_2,
                                 E_SFX::tovo_sfx_object_merged_3};

/// With `clearFront` it keeps off the cells from which it would hide the origin, as long as there is another.
CampCell* FindRoom(const CampObjectBase& object, const CampCell& origin, bool clearFront) {
    const CampBase& camp = *CampEngine::GetCamp();
    const bool isHouse = object.ChainType() == eChainType::CREATURE_HOUSE;
    CampCell* cell = camp.TryGetNearlistEmptyCellWithSize(&origin, object.ObjSize(), isHouse, clearFront);
    // The second call passes false, so this recurses once at most. The result can still be null;
    // PlaceOrBubble takes that.
    return cell || !clearFront ? cell : FindRoom(object, origin, /*clearFront=*/false);
}

/// False when it became a bubble over the origin.
bool PlaceOrBubble(CampObjectBase& object, CampCell* cell, const CampCell& origin, eAttachType type) {
    // A missing cell and a refused attach end the same way, so callers may pass on a null cell,
    // and the object is handed to the bubble instead of being left without a place.
    if (cell && object.TryAttachToActiveCampCellOnly(cell, type)) {
        object.AppearOnCell();
        return true;
    }
    CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(object, BubbleRadius, origin.DisplayPos());
    return false;
}

// Null when the creature could not be made; the failure is logged here, so callers just skip it.
Handle<RoruzeBase> SpawnCreatureType(const CampCell& origin, int creatureID) {
    Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(creatureID);
    if (!creature) {
        SRLog::LogErrorFormat("A merge could not make the creature {}", creatureID);
        return nullptr;
    }
    creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
    creature->SetPosition(origin.DisplayPos());
    return creature;
}

void CheckMergeAppEvent(const ObjectSpec& made) {
    if (!made.IsLumora || CampEngine::CurrentCampType() != eCampType::MAIN) return;
    // The event wants the opposite of what is stored: a lumora not yet discovered is reported as
    // true.
    const bool isKnown = Global::DataMgr().UserExperienceData()->IsAlreadyDiscoverd(made.ObjectID);
    AppEventManager::Instance().LumoraCreated(made.ObjectID, !isKnown);
}

bool IsLureWanted() {
    const DataManager& data = Global::DataMgr();
    if (data.MissionLevel() <= GameConst::EVENT_MIN_LEVEL || !data.IsEventPreJoinPeriod()) {
        return false;
    }
    // The key ends in the event's UID, so a pre-join noted for one event does not keep the lure of
    // the next one away.
    return PlayerPrefsManager::GetInt(fmt::format("{}_{}", PlayerPrefsManager::EVENT_PREJOINED, data.GetEventUID())) !=
           1;
}

}  // namespace

// The camp type is taken when the merge is made, so the member records are later removed under
// that same type, even if another camp is current by then.
PendingMerge::PendingMerge(CampCell& origin, std::shared_ptr<ObjectSpec> merged, int count, int combo,
                           MergeResult result)
    : _origin(origin),
      _campType(CampEngine::CurrentCampType()),
      _merged(std::move(merged)),
      _count(count),
      _combo(combo),
      _result(std::move(result)) {}

Routine PendingMerge::SpawnMergeResult() {
    co_await Seconds(FlightSeconds);
    // The lumora effect belongs to the routine's own delivery. After DeliverNow this Deliver
    // returns false and the effect is left out.
    if (Deliver()) CheckLumoraMerge();
    co_await Seconds(ChainMergeDelay);
    CheckCombo();
}

void PendingMerge::DeliverNow() {
    Deliver();
}

bool PendingMerge::Deliver() {
    // If the camp has gone regardless, the members are still in its save.
    if (std::exchange(_isDelivered, true) || !_origin) return false;
    // Past this point the list has at least one item, which CheckEggMergeTutorial relies on when
    // it reads the front.
    if (_result.listItems.empty()) {
        RemoveMemberRecords();
        SRLog::LogErrorFormat("mergeResult.listItems is zero : {}", _count);
        return false;
    }

    Global::SoundMgr().Sfx().Play(Random::Pick(MergeSounds));
    if (_merged->ChainType == eChainType::EGG) {
        HatchEggs();
    } else {
        SpawnObjects();
    }

    // The two camps reckon the bonus differently: the creature camp by each object's HealPower,
    // the others by the level of the trees placed.
    if (_campType == eCampType::SUB_CREATURE) {
        CheckBonusClarify_CreatureCampOnly();
    } else {
        CheckBonusClarify();
    }
    if (_campType == eCampType::MAIN) {
        CheckMissionIsland();
        // Comes after the bonus checks, so a lure cannot add to them. It does join _newObjects
        // when it finds a cell, and the lumora and combo checks then see it.
        CheckEventGuide();
    }
    return true;
}

void PendingMerge::RemoveMemberRecords() {
    // The exchange leaves the list empty, so a second call removes nothing.
    for (const auto& record : std::exchange(_memberRecords, {})) {
        Global::DataMgr().RemoveCampObjectData(_campType, record);
    }
}

void PendingMerge::SpawnObjects() {
    RemoveMemberRecords();
    std::vector<std::shared_ptr<ObjectSpec>> made;
    for (const MergeResultItem& item : _result.listItems) {
        if (item.type == MergeItemType::Creature) {
            SpawnCreatureType(*_origin, item.objectID);
        } else if (auto spec = SpawnObjectType(item, _result.hasLumora)) {
            made.push_back(std::move(spec));
        }
    }
    // Each result of the first one's kind rolls for a seal of its own.
    for (const auto& spec : made) {
        // For results of kinds A, A and B, the two A roll and B does not. The front is the first
        // object made, not the first item listed, since creatures and failed items are not in the
        // list.
        if (spec->ObjectID == made.front()->ObjectID) CheckMakeMysteriousSeal(*spec);
    }
}

std::shared_ptr<ObjectSpec> PendingMerge::SpawnObjectType(const MergeResultItem& item, bool clearFront) {
    const Handle<CampObjectBase> object = CampEngine::Mod_ObjectFct().Make(item.objectID, 0, item.FixedQuestID);
    if (!object) return nullptr;
    const std::shared_ptr<ObjectSpec> spec = object->Spec();
    object->SetPosition(_origin->DisplayPos());
    CheckMergeAppEvent(*spec);

    const bool fitsAtOrigin = CampEngine::GetCamp()->CheckSizeFit(*_origin, object->ObjSize(), false);
    // The origin itself is preferred. Once a result stands there, a further one has to look for
    // room nearby, and clearFront then matters.
    CampCell* cell = fitsAtOrigin ? _origin.Get() : FindRoom(*object, *_origin, clearFront);
    if (PlaceOrBubble(*object, cell, *_origin, eAttachType::SPAWN_MERGE_RESULT)) {
        // A true return means that the cell was not null, so its position can be read here.
        if (item.IsBonus) {
            CampEngine::Mod_SkillMgr().AddCampFX("EffBonusObject", BonusEffectSeconds, cell->DisplayPos());
        }
        _newObjects.push_back(object);
    }
    return spec;
}

void PendingMerge::CheckMakeMysteriousSeal(const ObjectSpec& contents) const {
    // The merge's own spec must allow seals and the contents must have a price; the roll comes
    // last, so it is made only when both hold.
    if (!_merged->IsDimensionable || contents.DimensionPrice <= 0 || !Utils::IsRollMysteriousSeal()) return;
    const Handle<CampObjectBase> seal = CampEngine::TryCreateMysteriousSeal(contents.ObjectID);
    if (!seal) return;
    const auto consume = seal->GetConsumeBehaviour().As<DimensionConsume>();
    // The offer counts as seen only if this seal really carries the option, hence the look at its
    // consume behaviour first.
    if (consume && consume->IsDimensionRvOptionEnabled()) {
        AppEventManager::Instance().SendRvOfferImpression(eAdPlacement::DIMENSION_CONSUME_ADS, contents.ObjectID,
                                                          contents.Level);
    }
    // The seal is an extra beside its contents, which keep their cell. It is not added to
    // _newObjects, so it earns no bonus and starts no chain.
    PlaceOrBubble(*seal, FindRoom(*seal, *_origin, _result.hasLumora), *_origin, eAttachType::DIMENSION_FROM_MERGE);
}

void PendingMerge::HatchEggs() {
    if (Global::DataMgr().MissionLevel() == FirstHatchMission) {
        // Total power is read before SpawnCreatures makes this merge's hatchlings, so zero
        // describes the player's state before the hatch.
        if (CampEngine::Mod_CreatureMgr().Totalpower() == 0) BoardTutorial::Running().StartCreatureTutorial();
        PublishEggMergeAppEvent();
    }
    CheckEggMergeTutorial();
    SpawnCreatures();
}

void PendingMerge::SpawnCreatures() {
    RemoveMemberRecords();
    const Vec3 nest = _origin->DisplayPos();
    float landingY = nest.y;
    for (size_t index = 0; index < _result.listItems.size(); ++index) {
        const MergeResultItem& item = _result.listItems[index];
        if (item.type == MergeItemType::Creature) {
            const Handle<RoruzeBase> creature = SpawnCreatureType(*_origin, item.objectID);
            // A lone hatchling stays at the origin, where SpawnCreatureType put it; only a brood
            // is thrown apart.
            if (!creature || _result.listItems.size() == 1) continue;
            const Vec2 spread = Random::InsideUnitCircle() * HatchlingSpread;
            // The side follows the place in the list, so items that are not creatures take a turn
            // as well.
            const float side = index % 2 == 0 ? -HatchlingSideStep : HatchlingSideStep;
            // The height adds up from one hatchling to the next: with spreads of 40 and then -70,
            // the first lands at nest.y + 40 and the second at nest.y - 30.
            landingY += spread.y;
            creature->Throw({nest.x + side + spread.x, landingY, nest.z}, HatchlingThrowSeconds);
        } else if (const auto object = CampEngine::Mod_ObjectFct().Make(item.objectID, 0, item.FixedQuestID)) {
            CampCell* cell = CampEngine::GetCamp()->FindNearestEmptyCellFromOrigin(_origin.Get());
            if (PlaceOrBubble(*object, cell, *_origin, eAttachType::SPAWN_MERGE_RESULT)) _newObjects.push_back(object);
        }
    }
}

void PendingMerge::PublishEggMergeAppEvent() const {
    if (_campType != eCampType::MAIN) return;
    int creatures = 0;
    int level = 0;
    for (const MergeResultItem& item : _result.listItems) {
        if (item.type != MergeItemType::Creature) continue;
        ++creatures;
        // Overwritten on each round, so the event carries the level of the last creature in the
        // list.
        level = Utils::GetObjectLevel(item.objectID);
    }
    AppEventManager::Instance().RoruzeMerged(_merged->ObjectID, "Camp", creatures, level, _count);
}

void PendingMerge::CheckEggMergeTutorial() const {
    if (_campType == eCampType::MAIN && Global::DataMgr().MissionLevel() == SecondHatchMission &&
        _result.listItems.front().objectID == SecondHatchCreatureID) {
        AppEventManager::Instance().SendTutorialFTUE(FtueType::FTUE_20);
    }
}

void PendingMerge::CheckBonusClarify() const {
    int orbs = 0;
    for (const auto& object : _newObjects) {
        if (!object) continue;
        if (object->ChainType() == eChainType::TREE_OF_LIFE || object->ChainType() == eChainType::EVENT_TREE_OF_LIFE) {
            // A tree gives one orb for each level above the first, up to five: level 1 gives none,
            // level 4 gives three, level 9 gives five. Trees of levels 4 and 9 together give
            // eight.
            orbs += std::clamp(object->Level() - 1, 0, MostOrbsPerTree);
        }
    }
    if (orbs == 0) return;
    const auto orb = Global::SpecMgr().TryGetConsumeSpec(Utils::MakeObjectIDByChainType(eChainType::LIFE_ESSENCE, 1));
    // Without a spec for the orb the loop does not run and no bonus is given.
    for (; orb && orbs > 0; --orbs) {
        CampEngine::Mod_SkillMgr().AddCampClarifySkill(*_origin, orb->Amount, orb->SplitCount);
    }
}

void PendingMerge::CheckBonusClarify_CreatureCampOnly() const {
    for (const auto& object : _newObjects) {
        const auto spec = object ? Global::SpecMgr().TryGetCreatureObjectSpec(object->ObjectID()) : nullptr;
        if (spec && spec->HealPower > 0) CampEngine::Mod_SkillMgr().AddCampClarifySkill(*_origin, spec->HealPower, 1);
    }
}

void PendingMerge::CheckMissionIsland() const {
    // Reads what stands on the origin now, not what was made: if nothing stands there, the mission
    // island is not checked.
    const Handle<CampObjectBase> result = _origin->Campobject();
    if (Camp* camp = CampEngine::Mod_CampMgr().GetMainCamp(); camp && result) {
        camp->CheckMissionIslandCompleteByMerge(result->ChainType(), result->Level(), _origin->DisplayPos());
    }
}

void PendingMerge::CheckLumoraMerge() const {
    // Finds the first lumora that got a cell. One that went into a bubble is not in the list and
    // plays no effect here.
    const auto lumora =
        std::ranges::find_if(_newObjects, [](const auto& object) { return object && object->Spec()->IsLumora; });
    if (lumora == _newObjects.end()) return;
    CampEngine::PlayLumoraDiscoverEffect(**lumora);
    UserEngagementEvent::ParameterAction = EngagementActionType::Discovery_Lumora;
}

void PendingMerge::CheckEventGuide() {
    const auto setting = IsLureWanted() ? Global::SpecMgr().GetEventSetting() : nullptr;
    if (!setting) return;
    const int lureID = setting->EventLureObjectID();
    // One lure on the board is enough; the chance of 10 in 100 is rolled only when there is none.
    if (const int count = CampEngine::GetCamp()->CountObject(lureID); count > 0) {
        Log::Info("[CheckEventGuid] 이미 있다 count = {}", count);
    } else if (Random::Range(0.f, 100.f) < LureChancePercent) {
        SpawnObjectType({.objectID = lureID}, /*clearFront=*/false);
        AppEventManager::Instance().EventNoticeObjectCreated();
    }
}

void PendingMerge::CheckCombo() const {
    // The camp may have closed during the delay, and a merge whose results all went into bubbles
    // has no pivot to go on from.
    if (!_origin || _newObjects.empty()) return;
    if (Global::DataMgr().KeyValuePair()->TryGetValue(PlayerPrefsManager::OPTION_MERGE_COMBO) != "1") return;
    const Handle<CampObjectBase> pivot = _newObjects.front();
    // What the player has picked up meanwhile is not merged out of their hand.
    if (!pivot || !pivot->IsAssignedToCell() || CampEngine::IsHoveringObject(*pivot)) return;
    // The first result placed is the pivot. The next merge gets a combo one higher, so a chain
    // that began at 0 reaches 2 on its second follow-up.
    CampEngine::CheckAndMerge(pivot, _origin.Get(), _combo + 1,
                              CampEngine::PreSelectMergeableObjects(_origin.Get(), pivot, _newObjects, true));
}
