#include "save/objects/SCampObjectData.h"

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

template <class Record>
Record& Make(std::shared_ptr<Record>& slot) {
    slot = std::make_shared<Record>();
    return *slot;
}

void AddHarvest(SCampObjectData& object) {
    if (const auto harvest = Global::SpecMgr().TryGetHarvestBehaviourSpec(object.ObjectID)) {
        Make(object.HarvestData).remainHarvestCount = harvest->Limit;
    } else {
        SRLog::LogErrorFormat("HarvestBehaviourSpec is null! => objectID : {0}", object.ObjectID);
    }
}

void AddCharge(SCampObjectData& object, ObjectSpec& spec) {
    if (const auto charge = Global::SpecMgr().TryGetChargeBehaviourSpec(object.ObjectID)) {
        Make(object.ChargeData) = {.chargedItems = {ObjectChargeDataToSave::NotFilledYet},
                                   .remainChargeableCount = charge->Limit};
    } else {
        SRLog::LogErrorFormat("[ERROR] TryGetChargeBehaviourSpec : {0}", object.ObjectID);
        spec.SetNoneIsChargable();
    }
}

void AddSpawn(SCampObjectData& object) {
    if (const auto spawn = Global::SpecMgr().TryGetSpawnBehaviourSpec(object.ObjectID)) {
        Make(object.SpawnData).remainSpawnCount = spawn->Limit;
    } else {
        SRLog::LogErrorFormat("SpawnBehaviourSpec is null! => objectID : {0}", object.ObjectID);
    }
}

void AddFireflyBox(SCampObjectData& object) {
    FireFlyMagicBoxDataToSave& box = Make(object.FireflymboxData);
    if (const auto offer = Global::SpecMgr().TryGetRandomFireflyMagicBoxSpec()) {
        box.fid = offer->IID;
        box.spawnTime = DateTime::Now().Ticks();
    }
    object.IsLocked = true;
}

void AddConsume(SCampObjectData& object, eConsumeType type) {
    Make(object.ConsumeData);
    switch (type) {
        case eConsumeType::DIMENSION: Make(object.DimensionData).spawnTime = DateTime::Now().Ticks(); break;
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
    if (spec.ChainType == eChainType::CREATURE_HOUSE) UID = Global::DataMgr().UserBehaviourData()->GetHouseSeq();
    AddConsume(*this, spec.ConsumeType);
    Make(QuestData);
    if (const auto pack = Global::SpecMgr().TryGetCreationPackBehaviourSpec(ObjectID)) {
        Make(CreationPackData).items = pack->GetSerializedRewardIDs();
    }
    if (spec.IsGrowable) Make(GrowData).spawnTime = DateTime::Now().Ticks();
}

std::string SCampObjectData::ToString() const {
    return fmt::format("SCampObjectData => objectID : {}, Pos : ({},{}), locked : {}", ObjectID, PosX, PosY,
                       Text::ToString(IsLocked));
}

void SCampObjectData::Clear() {
    UID = 0;
    ObjectID = 0;
    ResetPos();
}

void SCampObjectData::SetPos(int posX, int posY) {
    PosX = posX;
    PosY = posY;
}
