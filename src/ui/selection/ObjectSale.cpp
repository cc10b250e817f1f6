/*
 * Decides whether a board object can be sold or thrown away, and names what it is. FactsOf gathers
 * the state of the object, camp and player into plain values, and OfferFor turns those into an
 * offer without reading any global state. This split lets the rules be followed, and changed,
 * apart from the lookups.
 */
#include "ui/selection/ObjectSale.h"

#include "base/time/DateTime.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/containers/DimensionConsume.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/strings/ObjectNames.h"
#include "save/DataManager.h"
#include "save/camps/MPCampData.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/SUserData.h"

namespace ObjectSale {

namespace {

/// A community chest may be thrown away once it has stood this long.
constexpr double CommunityChestDays = 2;
/// Its area must be open before anything is sold or thrown away.
constexpr int FirstArea = 1;
/// Selling opens with this mission.
constexpr int FirstSellingMission = 9;

}  // namespace

// The steps run in order, and later ones override earlier ones: the price gives the first answer,
// the house and key rules can take it away, and the community chest rule replaces it altogether. A
// house count of 0 means that none were counted, so the last-house rule applies only to exactly 1.
Offer OfferFor(const Facts& facts) {
    int price = facts.price;
    if (facts.isEventCamp && facts.isMysteriousSeal) price = 0;
    if (facts.isFallbackSkin && price < 0) price = 1;
    // Every negative price keeps the object, like -1: a sale must never take coins.
    bool canSell = price > 0;
    // Only a price of exactly 0 allows throwing away, so selling and throwing away exclude each
    // other.
    bool canTrash = price == 0;

    // The last house of the camp stays.
    if (facts.isCreatureHouse && facts.houseCount > 0 && facts.houseCount < 2) canSell = canTrash = false;

    // An object of a key-opened type stays once it is unlocked; while still locked, it keeps the
    // answer from its price.
    if (Utils::IsOpenedWithKey(facts.consumeType) && !facts.isLocked) canSell = canTrash = false;
    if (facts.consumeType == eConsumeType::COMMUNITY_REWARD_CHEST) {
        canSell = false;
        canTrash = facts.isOldCommunityChest;
    }

    Offer offer;
    offer.price = price;
    offer.sell = canSell && facts.isArea1Unlocked && facts.missionLevel >= FirstSellingMission;
    offer.trash = canTrash && facts.isArea1Unlocked;
    // The backdrop ignores the mission level. At price 30, area open and mission 8, it is on while
    // `sell` is still false; mission 9 turns on both.
    offer.backdrop = facts.isArea1Unlocked && (canSell || canTrash);
    return offer;
}

// The object must have a spec, but its record, the camp and the user may be absent; the facts that
// depend on them then hold no finding of their own.
Facts FactsOf(const CampObjectBase& object) {
    Facts facts;
    facts.price = object.Spec()->Price;
    facts.isEventCamp = CampEngine::CurrentCampType() == eCampType::EVENT;
    const auto& record = object.Data();
    facts.isMysteriousSeal = record && Utils::IsMysteriousSeal(record->ObjectID);
    facts.isFallbackSkin = object.IsFallbackSkin();
    facts.isCreatureHouse = IsCreatureHouseChain(object.ChainType());
    if (facts.isCreatureHouse) {
        if (const CampBase* camp = CampEngine::GetCamp()) {
            facts.houseCount = static_cast<int>(camp->TryGetAllCreatureHouse(CampBase::AnyCreatureChain).size());
        }
    }
    facts.consumeType = object.ConsumeType();
    facts.isLocked = record && record->IsLocked;
    if (record) {
        const DateTime madeAt(record->CreatedDateTicks);
        // A chest made at noon on the 1st counts as old just after noon on the 3rd, in UTC.
        facts.isOldCommunityChest = madeAt.AddDays(CommunityChestDays) < DateTime::UtcNow();
    }
    const auto& camp = Global::DataMgr().CampData();
    facts.isArea1Unlocked = camp && camp->IsAreaUnlocked(FirstArea);
    if (const auto user = Global::DataMgr().CurUserData()) facts.missionLevel = user->Missionlevel;
    return facts;
}

int SaleCoins(const CampObjectBase& object) {
    return object.IsFallbackSkin() ? 1 : object.Spec()->Price;
}

// A seal is described by what it contains, any other object by its own spec. The three outputs are
// written only on the paths that return true, so callers must not read them after false.
bool GetObjectInfo(const CampObjectBase& object, int& objectID, int& chainID, std::string& chainName) {
    const ObjectSpec& spec = *object.Spec();
    if (!Utils::IsMysteriousSeal(spec.ObjectID)) {
        objectID = spec.ObjectID;
        chainID = spec.ChainID;
        chainName = Utils::GetLocalString(spec.StrIdChainName);
        return true;
    }

    const auto seal = object.GetConsumeBehaviour().As<DimensionConsume>();
    if (!seal) return false;
    const int containedID = seal->GetHostObjectContainedID();
    auto& specs = Global::SpecMgr();
    // The contained id may belong to an object or a creature, so its range decides which table is
    // searched.
    if (Utils::IsObjectID(containedID)) {
        const auto contained = specs.TryGetObjectSpec(containedID);
        if (!contained) {
            SRLog::LogErrorFormat("[ObjectFactory] 오브젝트 스펙을 찾을 수 없습니다. {}", containedID);
            return false;
        }
        objectID = contained->ObjectID;
        chainID = contained->ChainID;
        chainName = Utils::GetObjectChainName(containedID);
        return true;
    }
    const auto creature = specs.TryGetCreatureSpec(containedID);
    if (!creature) return false;
    objectID = creature->CreatureID;
    chainID = creature->ChainID;
    chainName = Utils::GetCreatureChainName(containedID);
    return true;
}

}  // namespace ObjectSale
