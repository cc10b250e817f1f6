/*
 * Ties an area to its store product, which is looked up on first need and then kept. FetchSpec
 * must succeed before `_spec` is read.
 */
#include "data/specs/camps/PremiumAreaData.h"

#include <limits>

#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/sound/SoundManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/PremiumLandPurchase.h"
#include "data/specs/shops/ProductSpecs.h"

int PremiumAreaData::GetOpenConditionCount() {
    return FetchSpec() ? _spec->Unlock : std::numeric_limits<int>::max();
}

void PremiumAreaData::OnReadyButton() {
    Global::SoundMgr().PlayTap();
    if (!FetchSpec()) return;

    PremiumLandPurchase* const purchase = ServiceSlot<PremiumLandPurchase>::Get();
    if (!purchase) return;
    // Unlike an ordinary area, the button is not given back here; only OnCompletePurchase does
    // that, so a failed purchase leaves it in place.
    purchase->Show(_spec, {this, &PremiumAreaData::OnCompletePurchase}, {this, &PremiumAreaData::OnFailePurchase});
}

bool PremiumAreaData::IsThisPremiumLand(int iid) {
    return FetchSpec() && _spec->IID == iid;
}

void PremiumAreaData::OnFailePurchase() {
    SRLog::LogError("PremiumAreaData::OnFailePurchase");
}

bool PremiumAreaData::FetchSpec() {
    // Only a found product is kept; a missing one is looked up and logged again on every call.
    if (!_spec) _spec = Global::SpecMgr().TryGetPremiumLandSpec(ID);
    if (!_spec) SRLog::LogErrorFormat("PremiumLandSpec[{}] is NUll", ID);
    return _spec != nullptr;
}
