/*
 * Builds the saved record of a board object from its design and works out when the object's kept
 * bytes are out of date. The constructor reads the design's flags, chain type and consume type,
 * and the helpers above it attach a record for each behaviour that applies. When the stamp is
 * asked for, `CodecStamp` takes a snapshot through `Now`, compares it with the previous one and
 * renews the stamp if the two differ.
 */
#include "save/objects/SCampObjectData.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text/Format.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/BehaviourSpecs.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/shops/ProductSpecs.h"
#include "save/DataManager.h"
#include "save/player/MPUserBehaviour.h"

namespace {

// Puts a fresh record in the slot and returns it for filling. The slot lets go of any record it
// had, but a clone that shares the old one keeps it.
template <class Record>
Record& Make(std::shared_ptr<Record>& slot) {
    slot = std::make_shared<Record>();
    return *slot;
}

void AddHarvest(SCampObjectData& object) {
    if (const auto harvest = Global::SpecMgr().TryGetHarvestBehaviourSpec(object.ObjectID)) {
        Make(object.HarvestData).SetRemainHarvestCount(harvest->Limit);
    } else {
        SRLog::LogErrorFormat("HarvestBehaviourSpec is null! => objectID : {}", object.ObjectID);
    }
}

// The design comes by non-const reference because a missing charge table changes the design
// itself, not just this object: `ChargeData` stays null, and objects made later from the same
// design no longer come here.
void AddCharge(SCampObjectData& object, ObjectSpec& spec) {
    if (const auto charge = Global::SpecMgr().TryGetChargeBehaviourSpec(object.ObjectID)) {
        ObjectChargeDataToSave& record = Make(object.ChargeData);
        record.SetChargedItems({ObjectChargeDataToSave::NotFilledYet});
        record.SetRemainChargeableCount(charge->Limit);
    } else {
        SRLog::LogErrorFormat("[ERROR] TryGetChargeBehaviourSpec : {}", object.ObjectID);
        spec.SetNoneIsChargable();
    }
}

void AddSpawn(SCampObjectData& object) {
    if (const auto spawn = Global::SpecMgr().TryGetSpawnBehaviourSpec(object.ObjectID)) {
        Make(object.SpawnData).SetRemainSpawnCount(spawn->Limit);
    } else {
        SRLog::LogErrorFormat("SpawnBehaviourSpec is null! => objectID : {}", object.ObjectID);
    }
}

void AddFireflyBox(SCampObjectData& object) {
    // The record is made even when no offer can be drawn. Its offer id and spawn time then stay 0,
    // and a box with spawn time 0 does not count as a firefly box in the floating data, so it does
    // not expire there.
    FireFlyMagicBoxDataToSave& box = Make(object.FireflymboxData);
    if (const auto offer = Global::SpecMgr().TryGetRandomFireflyMagicBoxSpec()) {
        box.SetFid(offer->IID);
        box.SetSpawnTime(DateTime::Now().Ticks());
    }
    object.IsLocked = true;
}

void AddConsume(SCampObjectData& object, eConsumeType type) {
    // Made before the type is looked at, so every object built from a design has a consume record,
    // even when the switch adds nothing more.
    Make(object.ConsumeData);
    switch (type) {
        case eConsumeType::DIMENSION: Make(object.DimensionData).SetSpawnTime(DateTime::Now().Ticks()); break;
        case eConsumeType::FIREFLYMAGICBOX: AddFireflyBox(object); break;
        case eConsumeType::EVENT_SILHOUETTE: Make(object.SilhouetteData); break;
        case eConsumeType::CREATURE_CAMP_SILHOUETTE: Make(object.CCSilhouetteData); break;
        case eConsumeType::EVENT_REWARD_SILHOUETTE: Make(object.EventRewardSilhouetteData); break;
        case eConsumeType::LOCKED_CHEST:
        case eConsumeType::EVENT_LOCKED_CHEST: object.IsLocked = true; break;
        default: break;
    }
}

}  // namespace

SCampObjectData::SCampObjectData(ObjectSpec& spec) : ObjectID(spec.ObjectID) {
    if (spec.IsHarvestable) AddHarvest(*this);
    if (spec.IsChargable) AddCharge(*this, spec);
    if (spec.IsSpawnable) AddSpawn(*this);
    // Building a house takes a number from the player's sequence, so even a house object that is
    // then thrown away has used one up.
    if (spec.ChainType == eChainType::CREATURE_HOUSE) UID = Global::DataMgr().UserBehaviourData()->GetHouseSeq();
    AddConsume(*this, spec.ConsumeType);
    Make(QuestData);
    if (const auto pack = Global::SpecMgr().TryGetCreationPackBehaviourSpec(ObjectID)) {
        Make(CreationPackData).SetItems(pack->GetSerializedRewardIDs());
    }
    if (spec.IsGrowable) Make(GrowData).SetSpawnTime(DateTime::Now().Ticks());
}

std::string SCampObjectData::ToString() const {
    return fmt::format("SCampObjectData => objectID : {}, Pos : ({},{}), locked : {}", ObjectID, PosX, PosY,
                       Text::ToString(IsLocked));
}

// The position becomes (-1, -1), not (0, 0). The flags, the creation time and the behaviour
// records stay as they were.
void SCampObjectData::Clear() {
    UID = 0;
    ObjectID = 0;
    ResetPos();
}

void SCampObjectData::SetPos(int posX, int posY) {
    PosX = posX;
    PosY = posY;
}

namespace {

// `Now` holds every stored member: the eight of the object's own and the twelve behaviours' records.
static_assert(std::ranges::count(SCampObjectData::CodecNames, ',') + 1 == 20,
              "a member added to the object's field list must be added to what its stamp compares");

// A missing record reads as 0, so the snapshot needs no special case for a behaviour that the
// object lacks.
template <class Record>
std::uint64_t StampOf(const std::shared_ptr<Record>& record) {
    return record ? record->StampValue() : 0;
}

}  // namespace

// Each behaviour has a fixed place in the array, since the comparison goes place by place. A
// stored member left out here could change without the object's bytes being written again.
SCampObjectData::Written SCampObjectData::Now() const {
    return {.uid = UID,
            .objectID = ObjectID,
            .posX = PosX,
            .posY = PosY,
            .createdDateTicks = CreatedDateTicks,
            .flags = {IsLocked, IsLookInverted, IsStatuObj},
            .behaviours = {StampOf(HarvestData), StampOf(ChargeData), StampOf(SpawnData), StampOf(ConsumeData),
                           StampOf(DimensionData), StampOf(FireflymboxData), StampOf(QuestData),
                           StampOf(CreationPackData), StampOf(GrowData), StampOf(SilhouetteData),
                           StampOf(CCSilhouetteData), StampOf(EventRewardSilhouetteData)}};
}

// Const, yet it updates the mutable snapshot and stamp, so that asking twice without a change
// gives the same value. For example, when the harvest count goes from 5 to 4 the record takes a
// new stamp, the snapshot differs and the object's stamp is renewed; setting 4 again changes
// nothing.
std::uint64_t SCampObjectData::CodecStamp() const {
    // A record's stamp stands for one state of one record, so equal stamps mean the same records as they were.
    if (Written now = Now(); now != _written) {
        _written = now;
        _stamp.Renew();
    }
    return _stamp.Value();
}
