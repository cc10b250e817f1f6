#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "board/engine/services/DiamondPass.h"
#include "board/engine/services/WeeklyPass.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "data/specs/passes/DiamondPassSpec.h"
#include "data/specs/passes/WeeklyPassSpec.h"
#include "shop/InAppPurchaser.h"
#include "shop/PurchaseGrants.h"

using PurchaseGrants::Diamonds;
using PurchaseGrants::Dollars;
using PurchaseGrants::RunningService;
using PurchaseGrants::ShopWhere;

// The premium passes.

void InAppPurchaser::GrantPremiumDiamondPassPurchase(const IAPSuccessResult& result) {
    DiamondPass* pass = RunningService<DiamondPass>();
    if (!pass || !pass->IsDiamondPassRunning()) {
        LogConsumeFailedException("GrantPremiumDiamondPassPurchase", 1);
        result.Consume(false);
        return;
    }
    // The pass comes first, so that it is in the save that records the purchase. One that is owned already, or a
    // season without its record, gives nothing; the player paid all the same, so the sale is booked either way.
    if (!pass->PurchasePremiumPass()) LogConsumeFailedException("GrantPremiumDiamondPassPurchase", 2);
    if (const auto spec = Global::SpecMgr().TryGetDiamondPassSpecByPID(result.GetProductID())) {
        Book(result, 0, spec->price, Purchases::PurchaseWHERE::NONE, ShopWhere(), 0, spec->pid,
             Purchases::TYPE::DIAMONDPASS, "{}", 0);
        if (const auto milestone = pass->LastClearedMilestoneIndex()) {
            AppEventManager::Instance().SendDiamondPassPurchases(Diamonds(), spec->price, *milestone);
        }
        AppEventUtil::AddTotalSpentDollar(Dollars(spec->price));
    }
    Finish(result, false, false);
}

void InAppPurchaser::GrantPremiumWeeklyPassPurchase(const IAPSuccessResult& result) {
    WeeklyPass* pass = RunningService<WeeklyPass>();
    if (!pass || !pass->IsWeeklyPassRunning()) {
        LogConsumeFailedException("GrantPremiumWeeklyPassPurchase", 1);
        result.Consume(false);
        return;
    }
    if (!pass->PurchasePremiumPass()) LogConsumeFailedException("GrantPremiumWeeklyPassPurchase", 2);
    if (const auto spec = Global::SpecMgr().TryWeeklyPassSpecByPID(result.GetProductID())) {
        Book(result, 0, spec->price, Purchases::PurchaseWHERE::NONE, ShopWhere(), 0, spec->pid,
             Purchases::TYPE::WEEKLYPASS, "{}", 0);
        AppEventUtil::AddTotalSpentDollar(Dollars(spec->price));
    }
    Finish(result, false, true);
}
