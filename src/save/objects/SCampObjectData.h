#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/codec/Stamp.h"
#include "save/containers/ContainerBase.h"
#include "save/objects/BehaviourRecords.h"

struct CampObjectData;
struct ObjectSpec;

/// One object, on a board, in a bubble or in the inventory. A behaviour that it lacks has a null record. A save keeps
/// the object's bytes and writes them again only when the object or one of its behaviours' records has changed.
struct SCampObjectData : SerializeDataBase {
    /// Both coordinates of an object that has left its cells.
    static constexpr int NoCell = -1;

    SCampObjectData() = default;
    /// A new object. A house takes the next house number; a design that lacks its charge table loses `IsChargable`.
    explicit SCampObjectData(ObjectSpec& spec);
    explicit SCampObjectData(const CampObjectData& old);

    std::string ToString() const override;
    /// Forgets which object this was and where it stood.
    void Clear() override;
    /// The copy shares the behaviour records, so it carries on where this object left off.
    std::shared_ptr<SCampObjectData> Clone() const { return std::make_shared<SCampObjectData>(*this); }

    void SetPos(int posX, int posY);
    void ResetPos() { SetPos(NoCell, NoCell); }
    void SetStatuObject() { IsStatuObj = true; }

    /// A house's number; 0 for everything else.
    int UID = 0;
    int ObjectID = 0;
    int PosX = 0;
    int PosY = 0;
    bool IsLocked = false;
    std::shared_ptr<ObjectHarvestDataToSave> HarvestData;
    std::shared_ptr<ObjectChargeDataToSave> ChargeData;
    std::shared_ptr<ObjectSpawnDataToSave> SpawnData;
    std::shared_ptr<ObjectConsumeDataToSave> ConsumeData;
    std::shared_ptr<DimesionDataToSave> DimensionData;
    std::shared_ptr<FireFlyMagicBoxDataToSave> FireflymboxData;
    std::shared_ptr<ObjectQuestDataToSave> QuestData;
    std::shared_ptr<ObjectCreationPackDataToSave> CreationPackData;
    std::shared_ptr<ObjectGrowDataToSave> GrowData;
    std::shared_ptr<SilhouetteDataToSave> SilhouetteData;
    std::shared_ptr<CreatureSilhouetteDataToSave> CCSilhouetteData;
    /// Shown mirrored.
    bool IsLookInverted = false;
    std::shared_ptr<EventRewardSilhouetteDataToSave> EventRewardSilhouetteData;
    /// In UTC ticks; the object factory sets it.
    std::int64_t CreatedDateTicks = 0;
    bool IsStatuObj = false;

    /// Taken new whenever the object's own fields, or the stamp of any of its behaviours' records, differ from what
    /// they were when it was last asked for. Behaviour records may be shared with a clone, so each object compares
    /// them for itself rather than being told of a change.
    std::uint64_t CodecStamp() const;
    void CodecAfterRead() { _stamp.Renew(); }

    CODEC_FIELDS(UID, ObjectID, PosX, PosY, IsLocked, HarvestData, ChargeData, SpawnData, ConsumeData, DimensionData,
                 FireflymboxData, QuestData, CreationPackData, GrowData, SilhouetteData, CCSilhouetteData,
                 IsLookInverted, EventRewardSilhouetteData, CreatedDateTicks, IsStatuObj)

private:
    /// What the object's bytes were last written from: its own fields and each behaviour record's stamp (0 for none).
    struct Written {
        int uid = 0;
        int objectID = 0;
        int posX = 0;
        int posY = 0;
        std::int64_t createdDateTicks = 0;
        std::array<bool, 3> flags{};
        std::array<std::uint64_t, 12> behaviours{};

        bool operator==(const Written&) const = default;
    };

    Written Now() const;

    mutable Codec::Stamp _stamp;
    mutable Written _written;
};
