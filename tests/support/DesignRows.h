#pragma once

#include <map>
#include <span>

#include "core/utils/Ids.h"
#include "data/raw/RawContainers.h"
#include "data/raw/SheetType.h"
#include "data/specs/objects/ObjectKinds.h"

/// Design tables that a test fills by hand.
struct DesignRows {
    RawBaseDataContainer base;
    RawStringDataContainer strings;
    RawIAPDataContainer iap;
    RawMainCampDataContainer mainCamp;
    RawDiamondPassDataContainer diamondPass;
    RawSubCCDataContainer creatureCamp;
    std::map<eSheetType, RawEventDataContainer> events;
};

/// Adds to the base table, or to an event's, a chain of one-cell objects in which each level merges into the next.
/// Gives the objects' rows, to be changed before the next chain is added.
template <typename Table>
std::span<Raw_ObjectGeneralSpec> AddChain(Table& table, int chainID, int levels, eChainType type = eChainType::NONE,
                                          eConsumeType use = eConsumeType::NONE) {
    table.listObjChain.push_back({.chainID = chainID,
                                  .totalChainCount = levels,
                                  .skinName = "chain" + std::to_string(chainID),
                                  .consumeType = static_cast<int>(use),
                                  .chainType = type});
    for (int level = 1; level <= levels; ++level) {
        const int id = Utils::MakeObjectID(chainID, level, std::is_same_v<Table, RawBaseDataContainer>);
        const bool isTop = level == levels;
        table.listObjGeneral.push_back({.objID = id,
                                        .sizeType = static_cast<int>(eSizeType::ONE_ONE),
                                        .mergeResult = isTop ? -1 : id + 1,
                                        .mergeRandomResult = isTop ? "" : "1," + std::to_string(id + 1)});
    }
    return std::span(table.listObjGeneral).last(levels);
}
