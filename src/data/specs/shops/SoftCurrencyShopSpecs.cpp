/*
 * Copies three kinds of raw shop rows field by field into specs with stepped prices; the prices
 * themselves are not computed here. The rows name their columns differently, so a line taken from
 * one `Parse` may be wrong in another.
 */
#include "data/specs/shops/SoftCurrencyShopSpecs.h"

#include "data/raw/StoreRows.h"

std::shared_ptr<ObjectShopSpec> ObjectShopSpec::Parse(const Raw_ObjectStoreSpec& row) {
    auto spec = std::make_shared<ObjectShopSpec>();
    // Here `iid` is the offer's own id and `oid` the object on sale.
    spec->id = row.iid;
    spec->objectID = row.oid;
    spec->seq = row.seq;
    spec->limit = row.limit;
    // The cast does not check the number, so one without an enumerator passes through unchanged.
    spec->currencyType = static_cast<eCurrencyType>(row.currencyType);
    spec->initialprice = row.initialprice;
    spec->initialprice_increment = row.initialprice_increment;
    spec->middleprice = row.middleprice;
    spec->middleprice_increment = row.middleprice_increment;
    spec->maxprice = row.maxprice;
    spec->unlockmissioncount = row.unlockmissioncount;
    spec->pid = OrEmpty(row.pid);
    spec->strId = row.stdId;
    return spec;
}

std::shared_ptr<EggShopSpec> EggShopSpec::Parse(const Raw_EggStore& row) {
    auto spec = std::make_shared<EggShopSpec>();
    spec->ID = row.id;
    // In an egg row `iid` is the egg's object id, while the offer's id is `id`. Mixing them up
    // would break the lookup by object id.
    spec->ObjectID = row.iid;
    spec->Seq = row.seq;
    spec->CurrencyType = static_cast<eCurrencyType>(row.currencytype);
    spec->InitialPrice = row.initialprice;
    spec->InitialPrice_Increment = row.initialprice_increment;
    spec->MiddlePrice = row.middleprice;
    spec->MiddlePrice_Increment = row.middleprice_increment;
    spec->MaxPrice = row.maxprice;
    spec->UnlockMissionCount = row.unlockmissioncount;
    spec->UnlockObjCreatureID = row.unlockobjcreatureid;
    spec->PID = OrEmpty(row.pid);
    spec->StrID = row.strId;
    return spec;
}

std::shared_ptr<CreatureCampShopSpec> CreatureCampShopSpec::Parse(const Raw_CCStoreSpec& row) {
    auto spec = std::make_shared<CreatureCampShopSpec>();
    // Ids follow the object shop's columns again, `iid` for the offer and `oid` for the object,
    // not those of the egg row.
    spec->ID = row.iid;
    spec->ObjectID = row.oid;
    spec->Seq = row.seq;
    spec->Limit = row.limit;
    spec->CurrencyType = static_cast<eCurrencyType>(row.currencyType);
    spec->Initialprice = row.initialprice;
    spec->Initialprice_increment = row.initialprice_increment;
    spec->Middleprice = row.middleprice;
    spec->Middleprice_increment = row.middleprice_increment;
    spec->Maxprice = row.maxprice;
    spec->Unlockmissioncount = row.unlockmissioncount;
    // Present here and for eggs, but not in `ObjectShopSpec`; eggs in turn have no limit.
    spec->Unlockobjcreatureid = row.unlockobjcreatureid;
    spec->PID = OrEmpty(row.pid);
    spec->StrID = row.stdId;
    return spec;
}
