#pragma once

#include <string>
#include <vector>

#include "save/containers/ContainerBase.h"

struct InAppPurchaseResultDataContainer;

/// One completed store purchase.
struct InAppPurchaseResultData {
    std::string ToString() const;

    std::string transactionID;
    /// Local time.
    std::string time;
    std::string price;
    std::string productID;

    CODEC_FIELDS(transactionID, time, price, productID)
};

/// The log of store purchases, and the tier that follows from it and weights the firefly box's offers.
struct MPInAppPurchaseData : ContainerBase, Cloneable<MPInAppPurchaseData> {
    MPInAppPurchaseData();

    void Clear() override { listInAppPurchaseResult.clear(); }
    void CopyOldToNew(const InAppPurchaseResultDataContainer& old);

    void AddData(InAppPurchaseResultData record);
    void UpdateTier() { tier = UpdateTierInternal(); }
    int UpdateTierInternal() const;
    int GetTier() const { return tier; }

    std::vector<InAppPurchaseResultData> listInAppPurchaseResult;

    CODEC_FIELDS(listInAppPurchaseResult)

    /// 0 after loading, until `UpdateTier`.
    int tier = 0;
};
