#pragma once

#include <memory>
#include <string>

#include "core/Dice.h"
#include "data/specs/objects/ObjectKinds.h"

struct Raw_ChainSpec;
struct Raw_ObjectGeneralSpec;

/// One level of a chain. Every board object of that id shares the record, and sees any change to it.
struct ObjectSpec {
    static constexpr int ID_CHAIN_HOUSE_NIGHT = 1301;
    /// The `MergeResultObjectID` of an object that never merges.
    static constexpr int NeverMerges = -1;

    static std::shared_ptr<ObjectSpec> Parse(const Raw_ChainSpec& rawChain, const Raw_ObjectGeneralSpec& rawObj);

    void OverwriteSkinData(const Raw_ChainSpec& rawChain);
    void SetConsumeType(eConsumeType type) { ConsumeType = type; }
    void SetNoneIsChargable() { IsChargable = false; }

    int ChainID = 0;
    /// The chain's top level.
    int TotalChainCount = 0;
    bool IsShowChainList = false;
    int StrIdChainName = 0;
    std::string SkinName;
    eChainType ChainType = eChainType::NONE;
    int ObjectID = 0;
    int Level = 0;
    int StrIdObjName = 0;
    int StrIdObjDesc = 0;
    int StrIdLevel = 0;
    int Rarity = 0;
    eSizeType SizeType = eSizeType::ONE_ONE;
    int MergeResultObjectID = 0;
    /// The object or creature that a merge yields.
    Dice DiceMergeResult;
    /// How many bonus objects come with each result.
    Dice DiceMergeBonus;
    Dice DiceMergeBonusResult;
    /// The object left behind when this one goes, or 0.
    int ExtraRewardObjID = 0;
    /// In coins, when sold.
    int Price = 0;
    bool IsNeedConfirmToSell = false;
    /// A merge may shut its result in a mysterious seal.
    bool IsDimensionable = false;
    /// The price of opening a seal that holds this object.
    int DimensionPrice = 0;
    bool IsHarvestable = false;
    bool IsSpawnable = false;
    /// The `ChestSpec`s that a chest may open into.
    Dice ChestID;
    bool IsLumora = false;
    /// Every level wears `SkinName` itself, not "{SkinName}_{Level}".
    bool IsUsingCommonRss = false;
    bool IsGrowable = false;
    eConsumeType ConsumeType = eConsumeType::NONE;
    bool IsChargable = false;
};

/// A family of objects that merge into each other level by level.
struct ChainSpec {
    static constexpr int ID_CHAIN_TREE_ORB = 1001;

    static std::shared_ptr<ChainSpec> Parse(const Raw_ChainSpec& raw);

    void OverwriteSkinData(const Raw_ChainSpec& raw);

    int TotalChainCount = 0;
    bool ShowChainList = false;
    int StrIdChainName = 0;
    std::string SkinName;
    /// An `eConsumeType`, unchecked.
    int ConsumeType = 0;
    bool CommonSkin = false;
    eChainType ChainType = eChainType::NONE;
};
