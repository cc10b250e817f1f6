#pragma once

#include <optional>
#include <string>

#include "core/board/CampType.h"
#include "save/objects/FloatingObjType.h"
#include "save/objects/SCampObjectData.h"
#include "save/objects/SVector.h"

enum class eChainType;

/// A bubble, balloon or seed, and the objects that it carries.
struct SFloatingData : SerializeDataBase {
    using Objects = RecordList<SCampObjectData>;

    SFloatingData() = default;
    /// Given no list at all, it carries what its type carries by default.
    SFloatingData(eFloatingObjType type, float x, float y, float z, eCampType campType,
                  const std::optional<Objects>& objectDatas = std::nullopt, int overlapping = 1,
                  Objects overlappingData = {});

    std::string ToString() const override;
    /// Empties both lists.
    void Clear() override;
    std::shared_ptr<SFloatingData> Clone() const;

    /// Appends the objects or, given no list at all, the default content of its type.
    void SetContainObjectDatas(const std::optional<Objects>& objectDatas);
    void SetPosition(float x, float y, float z) { Pos = {x, y, z}; }

    bool IsExistsObject(int objectID) const;
    bool IsExistsObject(eChainType chainType) const;
    bool IsExistsObjectChain(int chainID) const;
    bool IsExistsFireFlyItem() const;
    /// Drops the locked firefly boxes whose time is up, and answers whether there were any.
    bool CheckFireFlyBoxItem();
    /// Replaces each object of one chain by a new one of the other chain's same level, where it has one.
    void ChangeObjectData(int targetChainID, int parseChainID);

    eCampType CampType = eCampType::MAIN;
    eFloatingObjType Type{};
    SVector3 Pos;
    Objects ObjectDatas;
    /// How many equal ones have gathered into this one, itself included.
    int Overlapping = 1;
    /// The contents of the others.
    Objects OverlappingData;

    CODEC_FIELDS(CampType, Type, Pos, ObjectDatas, Overlapping, OverlappingData)
};
