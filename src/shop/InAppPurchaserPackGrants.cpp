#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "board/engine/CampEngine.h"
#include "board/engine/services/ChestEventPoints.h"
#include "board/engine/services/EventCampPopups.h"
#include "board/engine/services/GachaCurrency.h"
#include "board/engine/services/TemplePackGrant.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "data/specs/SpecManager.h"
#include "data/specs/events/EventOnetimeOfferSpec.h"
#include "data/specs/shops/ProductSpecs.h"
#include "rewards/RewardedManager.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "shop/InAppPurchaser.h"
#include "shop/PurchaseGrants.h"
#include "shop/offers/ModuleBlackFriday.h"
#include "shop/offers/ModuleStarterPack.h"

using PurchaseGrants::Dollars;
using PurchaseGrants::RunningService;
using PurchaseGrants::ShopPosition;
using PurchaseGrants::ShopWhere;
using PurchaseGrants::SpecJson;

// The event packs: starter and sale packs, one-time offers, chest packages, gacha and temple packs.

void InAppPurchaser::GrantOnetimeOfferPurchase(const IAPSuccessResult& result) {
    const auto spec = Global::SpecMgr().TryGetventOnetimeOfferSpecByPID(result.GetProductID());
    if (!spec) {
        TellStaysOpen(result, "has no one-time offer record");
        if (_grantPair) *_grantPair = {};
        return;
    }
    Book(result, 0, spec->Price, ShopWhere(), ShopWhere(), ShopPosition(), spec->PID, Purchases::TYPE::Event,
         SpecJson(*spec), 0);
    AppEventUtil::AddTotalSpentDollar(Dollars(spec->Price));
    GiveOnetimeOfferItems(*spec);
    Finish(result, true, true);
    if (_grantPair) *_grantPair = {};
}

void InAppPurchaser::GiveOnetimeOfferItems(const EventOnetimeOfferSpec& spec) {
    std::vector<EventReward> rewards;
    for (const EventOnetimeOfferItem& item : spec.Items) {
        if (item.Count < 1) continue;
        rewards.push_back({.RewardObjectID = item.ObjectID, .Count = item.Count});
    }
    // The offer is sold once: it is marked with its goods, in the same save.
    if (const auto record = Global::DataMgr().CurUserEventData()) record->SetOTOPurchased();
    if (EventCampPopups* const popups = ServiceSlot<EventCampPopups>::Get()) {
        popups->ShowRewards(std::move(rewards), {});
        return;
    }
    for (const EventReward& reward : rewards) Global::RewardedMgr().AddEventReward(reward);
}

void InAppPurchaser::GrantPackPurchase(const IAPSuccessResult& result, const SpecList<PackShopSpec>& list,
                                       std::string_view method, Purchases::TYPE type, bool deliversHere,
                                       bool delivered) {
    if (list.empty()) {
        LogConsumeFailedException(method, 1);
        result.Consume(false);
        return;
    }
    const auto spec = FindByPID(list, result.GetProductID());
    if (!spec) {
        if (type == Purchases::TYPE::AncientTemple) {
            SRLog::TagError("Purchase Fail", fmt::format("{}: step 2, no pack with the product id", method));
        }
        LogConsumeFailedException(method, 2);
        result.Consume(false);
        return;
    }
    const bool hasScreen = _grantPair && _grantPair->success;
    if (!delivered && !hasScreen && (!deliversHere || !CanDeliverPack(*spec))) {
        // A claimed pack that only its own screen can give stays open, for a start that can deliver it.
        TellStaysOpen(result, "cannot be delivered here");
        return;
    }
    Book(result, 0, spec->Price, Purchases::PurchaseWHERE::NONE, Purchases::PurchaseWHERE::NONE, 0, spec->PID, type,
         SpecJson(*spec), 0);
    AppEventUtil::AddTotalSpentDollar(Dollars(spec->Price));
    if (type == Purchases::TYPE::EASTER) {
        if (const StoreProduct* product = result.GetProduct()) {
            AppEventManager::Instance().SendChestPackagePurchase(*product);
            if (auto* event = RunningService<ChestEventPoints>()) event->CheckPurchaseDelayTime(*product);
        }
    }
    if (!delivered && !hasScreen) DeliverStarterPack(*spec);
    // The pack's goods come from the screen; the pair stays for it.
    if (_grantPair) _grantPair->success();
    Pair* const pair = _grantPair;
    _grantPair = nullptr;
    Finish(result, true, true);
    _grantPair = pair;
}

void InAppPurchaser::GrantEasterEventPurchase(const IAPSuccessResult& result) {
    // A package paid for before the game ended is given by the running event at the next start.
    GrantPackPurchase(result, Global::SpecMgr().TryGetEasterEventList(), "GrantEasterEventPurchase",
                      Purchases::TYPE::EASTER, true);
}

void InAppPurchaser::GrantStarterPackPurchase(const IAPSuccessResult& result) {
    GrantPackPurchase(result, Global::SpecMgr().TryGetStarterPackList(), "GrantStarterPackPurchase",
                      Purchases::TYPE::STARTERPACK, true);
}

void InAppPurchaser::GrantGachaPackPurchase(const IAPSuccessResult& result) {
    const auto packs = Global::SpecMgr().TryGetGachaPackList();
    // The gacha gives a pack's goods here, whether its screen is up or the purchase was left open at the store; the
    // screen only redraws. Without a gacha to take it, it stays open for a later start.
    if (const auto spec = FindByPID(packs, result.GetProductID())) {
        auto* const gacha = RunningService<GachaCurrency>();
        if (!gacha || !gacha->GrantPackPurchase(*spec)) {
            TellStaysOpen(result, "has no gacha to take it");
            return;
        }
        GrantPackPurchase(result, SpecList<PackShopSpec>(packs.begin(), packs.end()), "GrantGachaPackPurchase",
                          Purchases::TYPE::GACHA, true, true);
        return;
    }
    GrantPackPurchase(result, SpecList<PackShopSpec>(packs.begin(), packs.end()), "GrantGachaPackPurchase",
                      Purchases::TYPE::GACHA, false);
}

void InAppPurchaser::GrantAncientTemplePurchase(const IAPSuccessResult& result) {
    // The temple gives the pack by its product, from the version that sold it, whether or not its screen is still up;
    // the screen only redraws.
    constexpr std::string_view Method = "GrantAncientTemplePurchase";
    const auto list = Global::SpecMgr().TryGetAncientTempleList();
    const auto spec = list.empty() ? nullptr : FindByPID(list, result.GetProductID());
    if (!spec) {
        SRLog::TagError("Purchase Fail", fmt::format("{}: step 2, no pack with the product id", Method));
        LogConsumeFailedException(Method, list.empty() ? 1 : 2);
        result.Consume(false);
        return;
    }
    TemplePackGrant* const temple = RunningService<TemplePackGrant>();
    if (!temple) {
        TellStaysOpen(result, "cannot be delivered here");
        return;
    }
    if (!temple->GrantPurchasedPack(result.GetProductID())) {
        TellStaysOpen(result, "found no temple version to give it");
        return;
    }
    Book(result, 0, spec->Price, Purchases::PurchaseWHERE::NONE, Purchases::PurchaseWHERE::NONE, 0, spec->PID,
         Purchases::TYPE::AncientTemple, SpecJson(*spec), 0);
    AppEventUtil::AddTotalSpentDollar(Dollars(spec->Price));
    Finish(result, true, true);
}

bool InAppPurchaser::CanDeliverPack(const PackShopSpec& spec) {
    constexpr int StarterPackId = 1201;
    if (const auto* chest = RunningService<ChestEventPoints>(); chest && chest->CanDeliverPackage(spec.IID)) {
        return CampEngine::IsConstructed();
    }
    return CampEngine::IsConstructed() &&
           (spec.IID == StarterPackId || ModuleBlackFriday::KindOfStoreRecord(spec.IID) != BlackFridayKind::None);
}

bool InAppPurchaser::DeliverStarterPack(const PackShopSpec& spec) {
    // A claimed pack: the starter pack or one of the sale's packages, given as their popups give them.
    if (!CampEngine::IsConstructed()) return false;
    constexpr int StarterPackId = 1201;
    if (spec.IID == StarterPackId) {
        CampEngine::Mod_StarterPack().PurchaseStarterPackSuccess();
        return true;
    }
    if (auto* chest = RunningService<ChestEventPoints>(); chest && chest->CanDeliverPackage(spec.IID)) {
        chest->DeliverPackage(spec.IID);
        return true;
    }
    const BlackFridayKind kind = ModuleBlackFriday::KindOfStoreRecord(spec.IID);
    if (kind == BlackFridayKind::None) return false;
    CampEngine::Mod_BlackFriday().PurchaseStarterPackSuccess(kind);
    return true;
}
