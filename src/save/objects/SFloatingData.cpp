/*
 * Holds what one floating thing carries over a camp: its contents and the objects that overlap it.
 * The constructor fills the contents from the caller's list or, without one, from a default chosen
 * by type. The queries look through the contents only, with object designs fetched by id when a
 * chain is asked for. Expired firefly boxes can be dropped from the contents, and objects of one
 * chain can be swapped for another's in both lists.
 */
#include "save/objects/SFloatingData.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text/Format.h"
#include "core/Global.h"
#include "core/config/GameConst.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ObjectSpec.h"

namespace {

// Gives the object that a type carries when its maker names no contents: SNOW gives 1402401, while
// BUBBLE is not in the table and gives nullopt.
std::optional<int> DefaultContentOf(eFloatingObjType type) {
    static constexpr std::pair<eFloatingObjType, int> Contents[] = {{eFloatingObjType::SNOW, 1402401},
                                                                    {eFloatingObjType::MUSHROOM_LV1, 1402201},
                                                                    {eFloatingObjType::MUSHROOM_LV2, 1402202},
                                                                    {eFloatingObjType::FLOWER_SEED, 1405101}};
    for (const auto& [carrier, objectID] : Contents) {
        if (carrier == type) return objectID;
    }
    return std::nullopt;
}

// A record alone is not enough: its spawn time stays 0 when no offer was drawn for the box.
bool IsFireflyBox(const std::shared_ptr<SCampObjectData>& object) {
    return object->FireflymboxData && object->FireflymboxData->SpawnTime() > 0;
}

// Only a locked box can expire, so one that has been unlocked is kept however old it is. A box
// whose age equals the limit exactly has expired.
bool IsExpiredFireflyBox(const std::shared_ptr<SCampObjectData>& object) {
    if (!IsFireflyBox(object) || !object->IsLocked) return false;
    const TimeSpan age = DateTime::Now() - DateTime(object->FireflymboxData->SpawnTime());
    return age.TotalSeconds() >= GameConst::DURATION_SEC_FIREFLY_MAGIC_CHEST;
}

// Keeps the level and changes the chain: a level 3 object becomes the level 3 object of the new
// chain, or stays as it is if that chain has no such level. The replacement is built from its
// design, so charges, counts and timers start afresh instead of being carried over.
void ChangeChain(SFloatingData::Objects& objects, int fromChainID, int toChainID) {
    const SpecManager& specs = Global::SpecMgr();
    for (auto& object : objects) {
        const auto spec = specs.TryGetObjectSpec(object->ObjectID);
        if (!spec || spec->ChainID != fromChainID) continue;
        if (const auto replacement = specs.TryGetObjectSpec(toChainID, spec->Level)) {
            object = std::make_shared<SCampObjectData>(*replacement);
        }
    }
}

}  // namespace

SFloatingData::SFloatingData(eFloatingObjType type, float x, float y, float z, eCampType campType,
                             const std::optional<Objects>& objectDatas, int overlapping, Objects overlappingData)
    : CampType(campType),
      Type(type),
      Pos{x, y, z},
      Overlapping(overlapping),
      OverlappingData(std::move(overlappingData)) {
    // Runs once the members are initialised, because the default contents depend on `Type`.
    SetContainObjectDatas(objectDatas);
}

std::string SFloatingData::ToString() const {
    return fmt::format(
        "SFloatingData => _campType : {}, eFloatingObjType : {}, Pos : ({}, {}, {}), ObjectCnt : {}, Overlapping : {}, "
        "OverlappingCnt : {}",
        CampType, Type, Text::ToString(Pos.x), Text::ToString(Pos.y), Text::ToString(Pos.z), ObjectDatas.size(),
        Overlapping, OverlappingData.size());
}

void SFloatingData::Clear() {
    ObjectDatas.clear();
    OverlappingData.clear();
}

// Copying the struct copies only the pointers, so each object is then cloned to let the copy
// replace or move its objects alone. The behaviour records inside them are still shared with the
// original.
std::shared_ptr<SFloatingData> SFloatingData::Clone() const {
    auto copy = std::make_shared<SFloatingData>(*this);
    for (auto& object : copy->ObjectDatas) object = object->Clone();
    for (auto& object : copy->OverlappingData) object = object->Clone();
    return copy;
}

// An empty list and no list differ: an empty one adds nothing, while nullopt brings in the type's
// default content, if it has one with a known design. Objects are appended, so what is already
// there stays, and those from the caller's list are shared with it.
void SFloatingData::SetContainObjectDatas(const std::optional<Objects>& objectDatas) {
    if (objectDatas) {
        ObjectDatas.insert(ObjectDatas.end(), objectDatas->begin(), objectDatas->end());
    } else if (const std::optional<int> objectID = DefaultContentOf(Type)) {
        if (const auto spec = Global::SpecMgr().TryGetObjectSpec(*objectID)) RecordLists::AppendNew(ObjectDatas, *spec);
    }
}

bool SFloatingData::IsExistsObject(int objectID) const {
    return RecordLists::Contains(ObjectDatas, objectID, &SCampObjectData::ObjectID);
}

bool SFloatingData::IsExistsObject(eChainType chainType) const {
    return RecordLists::Contains(ObjectDatas, chainType,
                                 [](const auto& object) { return Utils::GetChainType(object->ObjectID); });
}

// An object whose design cannot be found counts as no match.
bool SFloatingData::IsExistsObjectChain(int chainID) const {
    return std::ranges::any_of(ObjectDatas, [chainID](const auto& object) {
        const auto spec = Global::SpecMgr().TryGetObjectSpec(object->ObjectID);
        return spec && spec->ChainID == chainID;
    });
}

bool SFloatingData::IsExistsFireFlyItem() const {
    return std::ranges::any_of(ObjectDatas, IsFireflyBox);
}

// Returns true when at least one box was removed. The overlapping objects are not searched.
bool SFloatingData::CheckFireFlyBoxItem() {
    return std::erase_if(ObjectDatas, IsExpiredFireflyBox) > 0;
}

void SFloatingData::ChangeObjectData(int targetChainID, int parseChainID) {
    ChangeChain(ObjectDatas, targetChainID, parseChainID);
    ChangeChain(OverlappingData, targetChainID, parseChainID);
}
