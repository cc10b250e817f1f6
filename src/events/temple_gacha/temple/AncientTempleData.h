#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/EnumNames.h"
#include "base/time/DateTime.h"
#include "core/resources/E_Resource.h"

/// The look of a box on the temple's path.
NAMED_ENUM(AncientRewardType, None, Mini, Normal, Big, Final);

/// One box: what it costs in keys and what it holds.
struct AncientRewardCellData {
    int RequiredKeyCount = 0;
    AncientRewardType RewardType = AncientRewardType::None;
    std::vector<int> RewardIdList;
    /// Parallel to `RewardIdList`.
    std::vector<int> RewardAmountList;
};

/// One step of the path: its main box, and on some steps a second box beside it.
struct AncientRewardData {
    int Index = 0;
    AncientRewardCellData RewardData;
    std::optional<AncientRewardCellData> OptionRewardData;
};

/// The relic chosen at the end of a session, out of three, and the creature that each relic belongs to.
struct AncientFinalRewardData {
    /// The session.
    int Index = 0;
    int RequiredObjectCount = 0;
    std::vector<int> RewardIdList;
    std::vector<int> RewardAmountList;
    std::vector<int> TargetCreatureChainList;
    std::vector<int> TargetCreatureIdList;
    std::vector<int> TargetCreaturePriceList;
};

/// A pack of the temple's shop.
struct AncientTempleShopData {
    AncientTempleShopData(int index, int version, float price, int percent, int purchaseLimit)
        : Index(index), Version(version), Price(price), Percent(percent), PurchaseLimit(purchaseLimit) {}

    /// 1 to 9; the store's record of the pack at list position `i` is `FirstShopSpecId + i`.
    int Index = 0;
    int Version = 0;
    /// The list price; the shop shows the store's own.
    float Price = 0;
    /// The value tag on the pack.
    int Percent = 0;
    std::vector<int> RewardList;
    std::vector<int> RewardAmountList;
    int PurchaseLimit = 0;
};

/// The dates, final rewards and packs of one version.
struct AncientTempleEventConfig {
    int Version = 0;
    DateTime UtcIconStartTime;
    DateTime UtcNoticeTime;
    DateTime UtcStartTime;
    DateTime UtcEndTime;
    std::map<int, AncientFinalRewardData> FinalRewardDataDict;
    std::vector<AncientTempleShopData> FinalRewardShopItems;
};

/// The two versions that the game knows.
namespace AncientTempleEventConfigs {
const AncientTempleEventConfig& V1();
const AncientTempleEventConfig& V2();
}  // namespace AncientTempleEventConfigs

/// What the temple's module, schedule and screens read of a version.
class IAncientTempleBaseData {
public:
    virtual ~IAncientTempleBaseData() = default;

    virtual int Version() const = 0;
    virtual E_Resource NoticePopup() const = 0;
    virtual DateTime UtcIconStartTime() const = 0;
    virtual DateTime UtcNoticeTime() const = 0;
    virtual DateTime UtcStartTime() const = 0;
    virtual DateTime UtcEndTime() const = 0;
    virtual int MinCreaturePower() const = 0;
    virtual int MinMissionLevel() const = 0;
    virtual int MaxSession() const = 0;
    /// Mission clears per key grant.
    virtual int RequiredClear() const = 0;
    /// Keys per grant.
    virtual int RewardCount() const = 0;
    virtual int MaxDailyFreeCount() const = 0;
    virtual int FreeCurrencyAmount() const = 0;
    virtual const std::map<int, AncientFinalRewardData>& FinalRewardDataDict() const = 0;
    virtual const std::map<int, AncientRewardData>& RewardDataDict() const = 0;
    virtual const std::vector<AncientTempleShopData>& ShopDataList() const = 0;
    /// Closes the player's progress in this version once: converts the temple's objects and reports it.
    virtual void OnEventEnd() = 0;
};

/// A version of the temple over its config, with the rules and the path that every version shares.
class AncientTempleData final : public IAncientTempleBaseData {
public:
    /// The temple's own objects; at a version's end they become those of `ConvertedChainID`.
    static constexpr int TempleChainID = 3004;
    static constexpr int ConvertedChainID = 2101;
    /// Keys, in a pack's rewards.
    static constexpr int CurrencyID = 1001;
    static constexpr int FirstShopSpecId = 5701;

    explicit AncientTempleData(const AncientTempleEventConfig& config) : _config(config) {}

    int Version() const override { return _config.Version; }
    E_Resource NoticePopup() const override { return E_Resource::PopupAncientTempleNotice; }
    DateTime UtcIconStartTime() const override { return _config.UtcIconStartTime; }
    DateTime UtcNoticeTime() const override { return _config.UtcNoticeTime; }
    DateTime UtcStartTime() const override { return _config.UtcStartTime; }
    DateTime UtcEndTime() const override { return _config.UtcEndTime; }
    int MinCreaturePower() const override { return 15; }
    int MinMissionLevel() const override { return 13; }
    int MaxSession() const override { return 2; }
    int RequiredClear() const override { return 1; }
    int RewardCount() const override { return 1; }
    int MaxDailyFreeCount() const override { return 1; }
    int FreeCurrencyAmount() const override { return 1; }
    const std::map<int, AncientFinalRewardData>& FinalRewardDataDict() const override {
        return _config.FinalRewardDataDict;
    }
    const std::map<int, AncientRewardData>& RewardDataDict() const override;
    const std::vector<AncientTempleShopData>& ShopDataList() const override;
    void OnEventEnd() override;

    /// Level n of the temple's chain to level n of the converted chain.
    static const std::map<int, int>& EventEndParseData();

private:
    const AncientTempleEventConfig& _config;
    mutable std::optional<std::vector<AncientTempleShopData>> _shopDataList;
};
