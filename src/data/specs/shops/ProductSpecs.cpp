/*
 * Converts raw store rows into products sold for money: `MakeProduct` fills the part that all of
 * them share, and each `Parse` adds its own fields.
 */
#include "data/specs/shops/ProductSpecs.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/utils/Ids.h"
#include "data/raw/StoreRows.h"
#include "data/specs/strings/ObjectNames.h"

namespace {

// Works for any row type with `iid`, `price` and `pid_aos`. `PID` comes from `pid_aos`, and
// `FindByPID` compares against it.
template <typename Product, typename Row>
std::shared_ptr<Product> MakeProduct(const Row& row) {
    auto product = std::make_shared<Product>();
    product->IID = row.iid;
    product->Price = OrEmpty(row.price);
    product->PID = OrEmpty(row.pid_aos);
    return product;
}

}  // namespace

std::shared_ptr<DiamondShopSpec> DiamondShopSpec::Parse(const Raw_DiamondStore& row) {
    auto spec = MakeProduct<DiamondShopSpec>(row);
    spec->Category = row.category;
    spec->Seq = row.seq;
    spec->ImageID = row.imageID;
    spec->StrIdName = row.strIdName;
    spec->StrIdTag = row.strIdTag;
    spec->StrBadge = OrEmpty(row.strBadge);
    spec->DiamondCount = row.count;
    spec->BonusList = {
        {row.bonusID_1, row.bonusCount_1}, {row.bonusID_2, row.bonusCount_2}, {row.bonusID_3, row.bonusCount_3}};
    // The row has three fixed bonus slots. Unused ones, with a zero id or count, are dropped, and
    // the others keep their order.
    std::erase_if(spec->BonusList,
                  [](const DiamondShopBonus& bonus) { return bonus.BonusID == 0 || bonus.Count == 0; });
    return spec;
}

std::string DiamondShopSpec::GoodsByName() const {
    std::vector<std::string> goods;
    for (const DiamondShopBonus& bonus : BonusList) {
        // Stricter than the filter in `Parse`: a bonus whose id is no object id stays in
        // `BonusList` but is not named here.
        if (bonus.Count > 0 && Utils::IsObjectID(bonus.BonusID)) {
            const std::string name = Utils::GetTargetTitle(bonus.BonusID);
            goods.push_back(bonus.Count > 1 ? fmt::format("{} x{}", name, bonus.Count) : name);
        }
    }
    return fmt::to_string(fmt::join(goods, ", "));
}

std::shared_ptr<PremiumLandSpec> PremiumLandSpec::Parse(const Raw_PremiumLand& row) {
    auto spec = MakeProduct<PremiumLandSpec>(row);
    spec->ID = row.id;
    spec->Seq = row.seq;
    spec->Unlock = row.unlock;
    return spec;
}

std::shared_ptr<FireflyMagicBoxSpec> FireflyMagicBoxSpec::Parse(const Raw_FireflyMagicBox& row) {
    auto spec = MakeProduct<FireflyMagicBoxSpec>(row);
    spec->ID = row.id;
    spec->IsAvailable = row.isAvailable;
    spec->StrIdName = row.strIdName;
    spec->StrIdTag = row.strIdTag;
    spec->DiamondCount = row.diamondCount;
    // Unlike `BonusList` of a diamond pack, the three slots are copied as they are, so readers
    // meet zeros in unused ones.
    spec->BonusID_1 = row.bonusID_1;
    spec->BonusCount_1 = row.bonusCount_1;
    spec->BonusID_2 = row.bonusID_2;
    spec->BonusCount_2 = row.bonusCount_2;
    spec->BonusID_3 = row.bonusID_3;
    spec->BonusCount_3 = row.bonusCount_3;
    // The row has two ids: `pid_aos` has already gone into `PID`, and `pid` goes here. Swapping
    // them would break the lookup by store id.
    spec->InnerID = OrEmpty(row.pid);
    return spec;
}

std::shared_ptr<PackShopSpec> PackShopSpec::Parse(const Raw_Product& row) {
    auto spec = MakeProduct<PackShopSpec>(row);
    spec->ID = row.id;
    return spec;
}

std::shared_ptr<GachaPackShopSpec> GachaPackShopSpec::Parse(const Raw_GachaPackShop& row) {
    auto spec = MakeProduct<GachaPackShopSpec>(row);
    spec->ID = row.id;
    // Rewards keep the row's order, and none are filtered out, not even those with a zero amount.
    for (const Raw_GachaPackShopReward& reward : row.reward_data) {
        spec->RewardData.push_back({reward.reward_id, reward.reward_amount});
    }
    return spec;
}
