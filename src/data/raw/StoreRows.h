#pragma once

#include <string>
#include <vector>

#include "base/codec/Fields.h"
#include "data/raw/RowText.h"

/// Something that the daily store may offer.
struct Raw_DailyStoreItem {
    int id = 0;
    int itemID = 0;
    int objectID = 0;
    int currencyType = 0;
    int priceInitial = 0;
    int priceMax = 0;
    int priceIncrease = 0;
    /// An object that must have been discovered, or 0.
    int showlimitObjectID = 0;

    CODEC_FIELDS(id, itemID, objectID, currencyType, priceInitial, priceMax, priceIncrease, showlimitObjectID)
};

/// The weight of one item in one slot of the daily store.
struct Raw_DailyStoreSlotSpec {
    int id = 0;
    int slotSequence = 0;
    int itemID = 0;
    int ItemWeight = 0;

    CODEC_FIELDS(id, slotSequence, itemID, ItemWeight)
};

/// A pack of diamonds.
struct Raw_DiamondStore {
    int iid = 0;
    int category = 0;
    int seq = 0;
    int imageID = 0;
    int strIdName = 0;
    int strIdTag = 0;
    RowText price;
    int count = 0;
    int bonusID_1 = 0;
    int bonusCount_1 = 0;
    int bonusID_2 = 0;
    int bonusCount_2 = 0;
    int bonusID_3 = 0;
    int bonusCount_3 = 0;
    RowText pid_aos;
    RowText pid_ios;
    int Show_ios = 0;
    int Show_aos = 0;
    RowText pid_amz;
    RowText strBadge;

    CODEC_FIELDS(iid, category, seq, imageID, strIdName, strIdTag, price, count, bonusID_1, bonusCount_1, bonusID_2,
                 bonusCount_2, bonusID_3, bonusCount_3, pid_aos, pid_ios, Show_ios, Show_aos, pid_amz, strBadge)
};

/// An egg on sale. Its price rises with each purchase, by one step below the middle price and another from there.
struct Raw_EggStore {
    int id = 0;
    /// The egg.
    int iid = 0;
    int seq = 0;
    int currencytype = 0;
    int initialprice = 0;
    int initialprice_increment = 0;
    int middleprice = 0;
    int middleprice_increment = 0;
    int maxprice = 0;
    int unlockmissioncount = 0;
    int unlockobjcreatureid = 0;
    RowText pid;
    int strId = 0;

    CODEC_FIELDS(id, iid, seq, currencytype, initialprice, initialprice_increment, middleprice, middleprice_increment,
                 maxprice, unlockmissioncount, unlockobjcreatureid, pid, strId)
};

/// The offer inside a firefly box.
struct Raw_FireflyMagicBox {
    int id = 0;
    int iid = 0;
    int isAvailable = 0;
    int strIdName = 0;
    RowText price;
    int strIdTag = 0;
    int diamondCount = 0;
    int bonusID_1 = 0;
    int bonusCount_1 = 0;
    int bonusID_2 = 0;
    int bonusCount_2 = 0;
    int bonusID_3 = 0;
    int bonusCount_3 = 0;
    RowText pid;
    RowText pid_aos;
    RowText pid_ios;
    RowText pid_amz;

    CODEC_FIELDS(id, iid, isAvailable, strIdName, price, strIdTag, diamondCount, bonusID_1, bonusCount_1, bonusID_2,
                 bonusCount_2, bonusID_3, bonusCount_3, pid, pid_aos, pid_ios, pid_amz)
};

/// An object on sale in the shop or an event shop, priced like an egg.
struct Raw_ObjectStoreSpec {
    int id = 0;
    int iid = 0;
    int seq = 0;
    /// The object sold.
    int oid = 0;
    /// Purchases allowed; 0 for no limit.
    int limit = 0;
    int currencyType = 0;
    int initialprice = 0;
    int initialprice_increment = 0;
    int middleprice = 0;
    int middleprice_increment = 0;
    int maxprice = 0;
    RowText pid;
    int unlockmissioncount = 0;
    int stdId = 0;

    CODEC_FIELDS(id, iid, seq, oid, limit, currencyType, initialprice, initialprice_increment, middleprice,
                 middleprice_increment, maxprice, pid, unlockmissioncount, stdId)
};

/// An object on sale in one of the creature camp's shops.
struct Raw_CCStoreSpec {
    int id = 0;
    int iid = 0;
    int seq = 0;
    /// The object sold.
    int oid = 0;
    /// Purchases allowed; 0 for no limit.
    int limit = 0;
    int currencyType = 0;
    int initialprice = 0;
    int initialprice_increment = 0;
    int middleprice = 0;
    int middleprice_increment = 0;
    int maxprice = 0;
    RowText pid;
    int unlockmissioncount = 0;
    int unlockobjcreatureid = 0;
    int stdId = 0;

    CODEC_FIELDS(id, iid, seq, oid, limit, currencyType, initialprice, initialprice_increment, middleprice,
                 middleprice_increment, maxprice, pid, unlockmissioncount, unlockobjcreatureid, stdId)
};

struct Raw_CCDecoStoreSpec : Raw_CCStoreSpec {};
struct Raw_CCDyeStoreSpec : Raw_CCStoreSpec {};

/// An area that is bought with money.
struct Raw_PremiumLand {
    int id = 0;
    /// The product, and the area that it opens.
    int iid = 0;
    int seq = 0;
    RowText price;
    int unlock = 0;
    RowText pid_aos;
    RowText pid_ios;
    RowText pid_amz;

    CODEC_FIELDS(id, iid, seq, price, unlock, pid_aos, pid_ios, pid_amz)
};

/// A product that is only a price and its ids in the stores.
struct Raw_Product {
    int id = 0;
    int iid = 0;
    RowText price;
    RowText pid_aos;
    RowText pid_ios;
    RowText pid_amz;

    CODEC_FIELDS(id, iid, price, pid_aos, pid_ios, pid_amz)
};

struct Raw_EasterEventShop : Raw_Product {};
struct Raw_StarterPackShop : Raw_Product {};
struct Raw_AncientTempleShop : Raw_Product {};
struct Raw_WeeklyPass : Raw_Product {};

/// One kind of object in a gacha pack.
struct Raw_GachaPackShopReward {
    int reward_id = 0;
    int reward_amount = 0;

    CODEC_FIELDS(reward_id, reward_amount)
};

/// A product of the gacha event.
struct Raw_GachaPackShop : Raw_Product {
    std::vector<Raw_GachaPackShopReward> reward_data;

    CODEC_FIELDS(id, iid, price, pid_aos, pid_ios, pid_amz, reward_data)
};
