#pragma once

#include <memory>
#include <string>

#include "data/specs/CurrencyType.h"

// These offers climb in price: each purchase adds the initial increment while the price is below the middle one, and
// the middle increment from there up to the maximum. A limit or a condition of 0 means none.

struct Raw_CCStoreSpec;
struct Raw_EggStore;
struct Raw_ObjectStoreSpec;

/// An object on sale among the special goods or in an event's shop.
struct ObjectShopSpec {
    static std::shared_ptr<ObjectShopSpec> Parse(const Raw_ObjectStoreSpec& row);

    int id = 0;
    int objectID = 0;
    int seq = 0;
    int limit = 0;
    eCurrencyType currencyType{};
    int initialprice = 0;
    int initialprice_increment = 0;
    int middleprice = 0;
    int middleprice_increment = 0;
    int maxprice = 0;
    int unlockmissioncount = 0;
    std::string pid;
    int strId = 0;
};

/// An egg on sale. It is looked up by the egg's object id.
struct EggShopSpec {
    static std::shared_ptr<EggShopSpec> Parse(const Raw_EggStore& row);

    int ID = 0;
    int ObjectID = 0;
    int Seq = 0;
    eCurrencyType CurrencyType{};
    int InitialPrice = 0;
    int InitialPrice_Increment = 0;
    int MiddlePrice = 0;
    int MiddlePrice_Increment = 0;
    int MaxPrice = 0;
    int UnlockMissionCount = 0;
    /// An object or creature that must have been discovered.
    int UnlockObjCreatureID = 0;
    std::string PID;
    int StrID = 0;
};

/// A decoration or a dye on sale in the creature camp.
struct CreatureCampShopSpec {
    static std::shared_ptr<CreatureCampShopSpec> Parse(const Raw_CCStoreSpec& row);

    int ID = 0;
    int ObjectID = 0;
    int Seq = 0;
    int Limit = 0;
    eCurrencyType CurrencyType{};
    int Initialprice = 0;
    int Initialprice_increment = 0;
    int Middleprice = 0;
    int Middleprice_increment = 0;
    int Maxprice = 0;
    int Unlockmissioncount = 0;
    int Unlockobjcreatureid = 0;
    std::string PID;
    int StrID = 0;
};

using DecoShopSpec = CreatureCampShopSpec;
using DyeShopSpec = CreatureCampShopSpec;
