#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/specs/SpecTable.h"

struct Raw_DiamondStore;
struct Raw_FireflyMagicBox;
struct Raw_GachaPackShop;
struct Raw_PremiumLand;
struct Raw_Product;

/// What everything that is sold for money has.
struct ProductSpec {
    /// The game's own id for it.
    int IID = 0;
    /// Shown until the store tells its own.
    std::string Price;
    /// The store's id for it.
    std::string PID;
};

/// The first product that the store knows by this id, or null.
template <typename Product>
std::shared_ptr<Product> FindByPID(const SpecList<Product>& products, std::string_view pid) {
    return FindFirstSpec(products, [pid](const ProductSpec& product) { return product.PID == pid; });
}

/// Some objects of one kind that come with a purchase.
struct DiamondShopBonus {
    void IncCount() { ++Count; }

    int BonusID = 0;
    int Count = 0;
};

/// A pack of diamonds, or a subscription.
struct DiamondShopSpec : ProductSpec {
    /// Any other category is a plain pack.
    static constexpr int OneTimeCategory = 1;
    static constexpr int SubscriptionCategory = 2;
    static constexpr int IOSSubscriptionCategory = 3;

    static std::shared_ptr<DiamondShopSpec> Parse(const Raw_DiamondStore& row);

    int Category = 0;
    int Seq = 0;
    int ImageID = 0;
    int StrIdName = 0;
    int StrIdTag = 0;
    std::string StrBadge;
    int DiamondCount = 0;
    std::vector<DiamondShopBonus> BonusList;

    /// "Egg Carton, Toadstool Hut x2": the goods that come with the diamonds, each with its count where it is more
    /// than one, in the player's language; empty for a pack of diamonds alone.
    std::string GoodsByName() const;
};

/// The product that opens the premium area whose id is its `IID`.
struct PremiumLandSpec : ProductSpec {
    static std::shared_ptr<PremiumLandSpec> Parse(const Raw_PremiumLand& row);

    int ID = 0;
    int Seq = 0;
    /// The creature power from which it is offered.
    int Unlock = 0;
};

/// What a firefly box offers.
struct FireflyMagicBoxSpec : ProductSpec {
    static std::shared_ptr<FireflyMagicBoxSpec> Parse(const Raw_FireflyMagicBox& row);

    int ID = 0;
    int IsAvailable = 0;
    int StrIdName = 0;
    int StrIdTag = 0;
    int DiamondCount = 0;
    int BonusID_1 = 0;
    int BonusCount_1 = 0;
    int BonusID_2 = 0;
    int BonusCount_2 = 0;
    int BonusID_3 = 0;
    int BonusCount_3 = 0;
    /// The code by which app events name it.
    std::string InnerID;
};

/// A pack that belongs to one feature, which also decides what it gives.
struct PackShopSpec : ProductSpec {
    static std::shared_ptr<PackShopSpec> Parse(const Raw_Product& row);

    int ID = 0;
};

using AncientTempleShopSpec = PackShopSpec;
using EasterEventShopSpec = PackShopSpec;
using StarterPackShopSpec = PackShopSpec;
using WeeklyPassShopSpec = PackShopSpec;

struct GachaPackShopRewardSpec {
    int RewardID = 0;
    int RewardCount = 0;
};

/// A pack of the gacha event, which lists its rewards itself.
struct GachaPackShopSpec : PackShopSpec {
    static std::shared_ptr<GachaPackShopSpec> Parse(const Raw_GachaPackShop& row);

    std::vector<GachaPackShopRewardSpec> RewardData;
};
