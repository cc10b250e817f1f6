/*
 * Turns a design record into a working board object in two steps. AddMainComponent picks the class
 * of the object, and AssignBehaviours hangs on it the behaviours that the record's flags, chain,
 * level and consume type ask for. The second step reads the object's spec, and for event currency
 * its skin as well, so these must be in place before it runs. Its end depends on order: the
 * consume type of a community chest is written into the spec before the switch that picks the
 * consume behaviour.
 */
#include "board/objects/ObjectComposition.h"

#include <algorithm>

#include "board/creatures/CreatureHouse.h"
#include "board/objects/Aquarium.h"
#include "board/objects/behaviours/ChargeBehaviourNew.h"
#include "board/objects/behaviours/CreationPackBehaviour.h"
#include "board/objects/behaviours/GrowBehaviour.h"
#include "board/objects/behaviours/HarvestBehaviour.h"
#include "board/objects/behaviours/QuestBehaviour.h"
#include "board/objects/behaviours/SpawnBehaviour.h"
#include "board/objects/consume/containers/ChestConsume.h"
#include "board/objects/consume/containers/CommunityRewardChestConsume.h"
#include "board/objects/consume/containers/DimensionConsume.h"
#include "board/objects/consume/containers/EventChestConsume.h"
#include "board/objects/consume/containers/FireFlyMagicBoxConsume.h"
#include "board/objects/consume/containers/NestConsume.h"
#include "board/objects/consume/currency/CoinConsume.h"
#include "board/objects/consume/currency/DiamondConsume.h"
#include "board/objects/consume/currency/EventCurrencyConsume.h"
#include "board/objects/consume/currency/ManaStoneConsume.h"
#include "board/objects/consume/currency/MiniEventPointConsume.h"
#include "board/objects/consume/currency/OrbConsume.h"
#include "board/objects/consume/currency/PearlConsume.h"
#include "board/objects/consume/land/CreatureDyeConsume.h"
#include "board/objects/consume/land/CreatureSilhouetteConsume.h"
#include "board/objects/consume/land/EventRewardConsume.h"
#include "board/objects/consume/land/EventRewardSilhouetteConsume.h"
#include "board/objects/consume/land/SilhouetteConsume.h"
#include "board/objects/consume/signs/EventFeverTimeConsume.h"
#include "board/objects/consume/signs/EventGuideConsume.h"
#include "board/objects/consume/signs/MagicWandConsume.h"
#include "board/objects/consume/signs/QObjectComsume.h"
#include "board/objects/consume/signs/WoodSignConsume.h"
#include "board/objects/merge/MergeBehaviour.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/config/GameConst.h"
#include "data/specs/SpecManager.h"

namespace ObjectComposition {
namespace {

// A FORGOTTEN_STATUE takes on its quest at this level; one chain is exempt and has it at whatever
// level.
constexpr int QuestStatueLevel = 3;

/// These open by code, whatever their design records say.
constexpr int CommunityChests[] = {GameConst::COMMUNITY_REWARD_CHEST_1_ID, GameConst::COMMUNITY_REWARD_CHEST_2_ID,
                                   GameConst::COMMUNITY_REWARD_CHEST_3_ID, GameConst::COMMUNITY_REWARD_CHEST_4_ID,
                                   GameConst::COMMUNITY_REWARD_CHEST_5_ID};

// Drops the pointer that AssignBehaviour returns, so that a case can end with "return Assign" in a
// function that returns nothing.
template <typename Behaviour>
void Assign(CampObjectBase& object) {
    object.AssignBehaviour<Behaviour>();
}

// Gives at most one quest behaviour. A chain type without a case gets none, so the call needs no
// test beforehand.
void AssignQuest(CampObjectBase& object) {
    switch (object.ChainType()) {
        case eChainType::EVENT_FORGOTTEN_STATUE: return Assign<EventQuestBehaviour>(object);
        case eChainType::CC_FORGOTTEN_STATUE: return Assign<CCQuestBehaviour>(object);
        case eChainType::FORGOTTEN_STATUE:
            // A level 2 statue gets no quest unless its chain is
            // QUEST_FROM_CREATURELAND_OBJ_CHAIN_ID; at level 3 the chain does not matter.
            if (object.Level() == QuestStatueLevel ||
                object.ChainID() == GameConst::QUEST_FROM_CREATURELAND_OBJ_CHAIN_ID) {
                Assign<QuestBehaviour>(object);
            }
            return;
        default: return;
    }
}

// Gives at most one consume behaviour. A new consume type needs a case here, or its objects
// silently go without one.
void AssignConsume(CampObjectBase& object) {
    using enum eConsumeType;
    switch (object.ConsumeType()) {
        case ORB: return Assign<OrbConsume>(object);
        case MANA_STONE: return Assign<ManaStoneConsume>(object);
        case COIN: return Assign<CoinConsume>(object);
        case PEARL: return Assign<PearlConsume>(object);
        case DIAMOND: return Assign<DiamondConsume>(object);
        case NEST: return Assign<NestConsume>(object);
        // Both kinds share one class, so the behaviour's type does not tell a locked chest from a
        // plain one.
        case CHEST:
        case LOCKED_CHEST: return Assign<ChestConsume>(object);
        case DIMENSION: return Assign<DimensionConsume>(object);
        case FIREFLYMAGICBOX: return Assign<FireFlyMagicBoxConsume>(object);
        case WOODSIGN: return Assign<WoodSignConsume>(object);
        case EVENT_SILHOUETTE: return Assign<SilhouetteConsume>(object);
        case EVENT_GUIDE: return Assign<EventGuideConsume>(object);
        case EVENT_LOCKED_CHEST: return Assign<EventChestConsume>(object);
        case COMMUNITY_REWARD_CHEST: return Assign<CommunityRewardChestConsume>(object);
        case CREATURE_CAMP_SILHOUETTE: return Assign<CreatureSilhouetteConsume>(object);
        case CREATURE_CAMP_Q_OBJECT: return Assign<QObjectComsume>(object);
        case EVENT_FEVER_TIME: return Assign<EventFeverTimeConsume>(object);
        case EVENT_REWARD_SILHOUETTE: return Assign<EventRewardSilhouetteConsume>(object);
        case EVENT_REWARD: return Assign<EventRewardConsume>(object);
        case MAGICWAND: return Assign<MagicWandConsume>(object);
        case MINIEVENT_POINT: return Assign<MiniEventPointConsume>(object);
        // The dye needs its object id at once, so it uses the returned behaviour directly instead
        // of going through Assign.
        case CREATURE_CAMP_DYE: return object.AssignBehaviour<CreatureDyeConsume>()->Init(object.ObjectID());
        // A null skin counts the same as a missing one, so the skin has to be bound before this
        // runs or the currency gets no consume behaviour.
        case EVENT_CURRENCY:
            // Without its art it is left over from an event that is not on this device.
            if (object.NewSkin() && !object.NewSkin()->IsMissing()) Assign<EventCurrencyConsume>(object);
            return;
        default: return;
    }
}

}  // namespace

// The house chain is tested first, so it wins even if the same object also has an upgrade spec.
CampObjectBase& AddMainComponent(SceneObject& object, const ObjectSpec& spec) {
    if (IsCreatureHouseChain(spec.ChainType)) {
        return object.AddComponent<CreatureHouse>();
    }
    if (Global::SpecMgr().HasObjectUpgradeSpec(spec.ObjectID)) return object.AddComponent<Aquarium>();
    return object.AddComponent<CampObjectBase>();
}

// The spec is dereferenced at once and must not be null. A merge behaviour is given in either
// branch, while the four flags are independent: an object may be both harvestable and growable and
// then gets both.
void AssignBehaviours(CampObjectBase& object) {
    ObjectSpec& spec = *object.Spec();
    if (spec.ChainType == eChainType::EGG) {
        Assign<EggMergeBehaviour>(object);
    } else {
        Assign<MergeBehaviour>(object);
    }
    if (spec.IsHarvestable) Assign<HarvestBehaviour>(object);
    if (spec.IsChargable) Assign<ChargeBehaviourNew>(object);
    if (spec.IsSpawnable) Assign<SpawnBehaviour>(object);
    if (spec.IsGrowable) Assign<GrowBehaviour>(object);

    // The casts find again the class that AddMainComponent chose; a plain CampObjectBase passes
    // both lines untouched. These inits run after the flag behaviours are attached and before the
    // quest, pack and consume ones.
    if (auto* house = dynamic_cast<CreatureHouse*>(&object)) house->InitHouse();
    if (auto* aquarium = dynamic_cast<Aquarium*>(&object)) aquarium->InitAquarium();

    AssignQuest(object);
    if (Global::SpecMgr().TryGetCreationPackBehaviourSpec(spec.ObjectID)) Assign<CreationPackBehaviour>(object);

    // Must come before AssignConsume, which picks by consume type. The write goes to the spec
    // itself and not to a copy, so it outlasts this call; the next life just writes the same value
    // again.
    if (std::ranges::count(CommunityChests, spec.ObjectID) > 0) {
        spec.SetConsumeType(eConsumeType::COMMUNITY_REWARD_CHEST);
    }
    AssignConsume(object);
}

}  // namespace ObjectComposition
