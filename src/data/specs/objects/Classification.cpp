/*
 * Tells what kind of thing an id stands for by looking up its record in the `SpecManager` and
 * comparing its chain type, level or unlock currency. Most of the yes-or-no questions go through
 * `GetChainType`, which turns a missing record into `NONE`, so an unknown id answers false. No
 * state is kept here: the answers depend on what the spec tables hold at the moment of the call.
 * The last four functions work on enum values alone and need no tables.
 */
#include "data/specs/objects/Classification.h"

#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ChestSpec.h"
#include "data/specs/objects/ObjectSpec.h"

namespace Utils {

namespace {

/// A locked chest's price stands in the contents that are numbered like its chain.
bool IsChestUnlockedWith(eCurrencyType currency, int objectID) {
    const auto object = TryGetObjectSpec(objectID);
    // All levels of a chain share one price this way. Without an object record there is no chain
    // id to look up, so the chest stays null and the answer is false.
    const auto chest = object ? Global::SpecMgr().TryGetChestSpec(object->ChainID) : nullptr;
    return chest && chest->UnlockCurrencyType == currency;
}

}  // namespace

std::shared_ptr<ObjectSpec> TryGetObjectSpec(int objectID) {
    return Global::SpecMgr().TryGetObjectSpec(objectID);
}

int MakeObjectIDByChainType(eChainType type, int level) {
    // Several chains can have the same type. The id is that of the first object registered for
    // this type and level.
    if (const std::optional<int> id = Global::SpecMgr().TryGetObjectSpecByChainType(type, level)) return *id;
    SRLog::LogErrorFormat("[ MakeObjectIDByChainType ] : Not Found ObjectID, type : {}, level : {}", type, level);
    return 0;
}

int GetObjectChainID(int id) {
    // The id itself decides which table is asked. An object id without a record is not tried as a
    // creature; it comes back unchanged.
    if (IsObjectID(id)) {
        const auto object = TryGetObjectSpec(id);
        return object ? object->ChainID : id;
    }
    const auto creature = Global::SpecMgr().TryGetCreatureSpec(id);
    return creature ? creature->ChainID : id;
}

// `NONE` does not prove that the id is unknown, since a record may carry that type too.
eChainType GetChainType(int objectID) {
    const auto object = TryGetObjectSpec(objectID);
    return object ? object->ChainType : eChainType::NONE;
}

bool IsEggByObjectID(int objectID) {
    return GetChainType(objectID) == eChainType::EGG;
}

bool IsNest(int objectID) {
    return GetChainType(objectID) == eChainType::NEST;
}

bool IsRelic(int objectID) {
    return GetChainType(objectID) == eChainType::CREATURE_RELIC;
}

bool IsTreeOfLife(int objectID) {
    return GetChainType(objectID) == eChainType::TREE_OF_LIFE;
}

bool IsEventTreeOfLife(int objectID) {
    return GetChainType(objectID) == eChainType::EVENT_TREE_OF_LIFE;
}

bool IsLifeEssence(int objectID) {
    return GetChainType(objectID) == eChainType::LIFE_ESSENCE;
}

bool IsEventLifeEssence(int objectID) {
    return GetChainType(objectID) == eChainType::EVENT_LIFE_ESSENCE;
}

bool IsCreatureHouse(int objectID) {
    return GetChainType(objectID) == eChainType::CREATURE_HOUSE;
}

bool IsDiamond(int objectID) {
    return GetChainType(objectID) == eChainType::GEM_STONE;
}

bool IsFireflyChest(int objectID) {
    return GetChainType(objectID) == eChainType::FIRE_FLY_BOX;
}

bool IsDiamondChest(int objectID) {
    // Goes by the currency of the chest's contents, not by a chain type as `IsFireflyChest` does.
    return IsChestUnlockedWith(eCurrencyType::GEM_STONE, objectID);
}

bool IsPearlChest(int objectID) {
    return IsChestUnlockedWith(eCurrencyType::PEARL, objectID);
}

bool IsLumoraID(int objectID) {
    const auto object = TryGetObjectSpec(objectID);
    return object && object->IsLumora;
}

bool IsValuableItem(int id) {
    constexpr int HighestCommonLevel = 3;
    // Eggs count at any level, so they are settled before the level is looked at.
    if (IsEggByObjectID(id)) return true;
    // An id outside the object range, such as a creature's, gets no record here and is not
    // valuable. Among objects, level 3 of a plain chain fails and level 4 passes, while a
    // `GEM_STONE` passes from level 1.
    const auto object = IsObjectID(id) ? TryGetObjectSpec(id) : nullptr;
    return object && (object->ChainType == eChainType::GEM_STONE || object->Level > HighestCommonLevel);
}

bool IsLockedChestType(eConsumeType type) {
    return type == eConsumeType::LOCKED_CHEST || type == eConsumeType::EVENT_LOCKED_CHEST;
}

bool IsOpenedWithKey(eConsumeType type) {
    return IsLockedChestType(type) || type == eConsumeType::FIREFLYMAGICBOX;
}

int GetMyseriousSealID(eSizeType size) {
    // The seal's level does not follow the enum's numbers: `TWO_ONE` is 2 but takes the level 3
    // seal, and `ONE_TWO` is 3 but takes level 2. It can't be computed from the value.
    switch (size) {
        case eSizeType::ONE_TWO: return GameConst::MYSTERIOUS_SEAL_LV2_OBJ_ID;
        case eSizeType::TWO_ONE: return GameConst::MYSTERIOUS_SEAL_LV3_OBJ_ID;
        case eSizeType::TWO_TWO: return GameConst::MYSTERIOUS_SEAL_LV4_OBJ_ID;
        // `ONE_ONE` ends here, as does a number that names no size, because such an object covers
        // one cell.
        default: return GameConst::MYSTERIOUS_SEAL_LV1_OBJ_ID;
    }
}

eConsumeType GetIntToConsumeType(int value) {
    const auto type = static_cast<eConsumeType>(value);
    // The enum has gaps at 11, 22 and 26, so a range check would not do: 12 becomes `WOODSIGN`,
    // while 11 is logged and becomes `NONE`.
    if (IsEnumDefined(type)) return type;
    SRLog::LogErrorFormat("[Error] {}을 ConsumeType으로 변경할 수 없습니다.", value);
    return eConsumeType::NONE;
}

}  // namespace Utils
