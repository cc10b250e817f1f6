#pragma once

#include <memory>

#include "data/specs/camps/AreaData.h"

struct PremiumLandSpec;

/// An area that is bought in the store. Its button opens the purchase popup, and stays until the purchase is made.
class PremiumAreaData : public AreaData {
public:
    using AreaData::AreaData;

    /// Out of reach for an area that has no product.
    int GetOpenConditionCount() override;
    void OnReadyButton() override;

    bool IsThisPremiumLand(int iid);
    void HideUI() { _readyItem.Hide(); }
    void OnCompletePurchase() { ResetReady(); }
    void OnFailePurchase();

private:
    std::string ReadyButtonTemplate() const override { return "TabToUnlcokPremium"; }
    /// Logs an error when there is no product.
    bool FetchSpec();

    std::shared_ptr<PremiumLandSpec> _spec;
};
