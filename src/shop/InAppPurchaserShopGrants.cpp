/*
 * Turns a completed store purchase of diamonds, a subscription, a timed period, a premium land or
 * a firefly box into saved state and goods on the board. Each grant finds its design record by
 * product id; when that succeeds it books the sale, adds the spent dollars, delivers, and calls
 * Finish last. Refused diamond, land and firefly purchases log a numbered step and are consumed
 * with false, while the two daily diamond products return unconsumed. Delivery depends on whether
 * CampEngine is constructed and which camp is current: goods appear on the board where they can,
 * and otherwise go to the save or the reward queue.
 */
#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/UserEngagementEvent.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "base/time/DateTime.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/services/EventCampPopups.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/containers/FireFlyMagicBoxConsume.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/Ids.h"
#include "core/utils/SharedValues.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/CampSpec.h"
#include "data/specs/camps/PremiumAreaData.h"
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ObjectKinds.h"
#include "data/specs/shops/ProductSpecs.h"
#include "rewards/RewardedManager.h"
#include "save/DataManager.h"
#include "save/camps/MPSubCreatureCamp.h"
#include "save/objects/BehaviourRecords.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/SUserData.h"
#include "shop/InAppPurchaser.h"
#include "shop/PurchaseGrants.h"
#include "shop/ShopUtils.h"

namespace {

/// "Your new land is open: everything on it is yours now."
constexpr int PremiumLandOpenedText = 512080;

/// The ready marks of a premium land that has just opened.
void HidePremiumAreaMarks(int areaId, bool inCreatureCamp) {
    // The flag picks which camp's spec is searched, because each camp keeps its own list of
    // premium areas. A missing spec hides nothing, and the loops run on past a match, so each
    // entry that answers to the id is hidden.
    const SpecManager& specs = Global::SpecMgr();
    if (inCreatureCamp) {
        if (const auto camp = specs.CreatureCampSpec()) {
            for (const auto& area : camp->GetPremiumAreaDatas()) {
                if (area->IsThisPremiumLand(areaId)) area->HideUI();
            }
        }
    } else if (const auto camp = specs.CampSpec()) {
        for (const auto& area : camp->PremiumAreas) {
            if (area->IsThisPremiumLand(areaId)) area->HideUI();
        }
    }
}

/// A bought land may open where the HUD stands over it: the view brings it into the open, and the first words the
/// player reads after paying are about what was bought.
void ShowBoughtLand(ModuleCampManager& camps, int areaId) {
    camps.ShowOpenedArea(areaId);
    ToastMessage::ShowWordsToReadNearTheTop(PremiumLandOpenedText);
}

}  // namespace

using PurchaseGrants::Diamonds;
using PurchaseGrants::Dollars;
using PurchaseGrants::ShopPosition;
using PurchaseGrants::ShopWhere;
using PurchaseGrants::SpecJson;

// The diamond shop, its subscriptions, the premium lands and the firefly boxes.

void InAppPurchaser::GrantDiamondPurchase(const IAPSuccessResult& result) {
    const auto spec = Global::SpecMgr().TryGetDiamonShopSpecByPID(result.GetProductID());
    if (!spec) {
        LogConsumeFailedException("GrantDiamondPurchase", 1);
        result.Consume(false);
        return;
    }
    // The category only decides how the sale is labelled: one-time packs are booked as BONUS and
    // the rest as NORMAL. Delivery below is the same for both.
    const auto type =
        spec->Category == DiamondShopSpec::OneTimeCategory ? Purchases::TYPE::BONUS : Purchases::TYPE::NORMAL;
    Book(result, spec->DiamondCount, spec->Price, ShopWhere(), ShopWhere(), ShopPosition(), spec->PID, type,
         SpecJson(*spec), spec->DiamondCount);
    // Diamonds() is read before GiveDiamondItems calls EarnDiamond, so moving the delivery above
    // this line could change the figure that is sent.
    AppEventManager::Instance().DiamondEarn(spec->DiamondCount, Diamonds(), DiamondEarn::WHERE::PURCHASE);
    AppEventUtil::AddTotalSpentDollar(Dollars(spec->Price));
    VelmoraAnalyticsManagerWrapper::Instance().LogCurrencyEarned(CurrencyData::Diamond, "Purchase", spec->DiamondCount);
    GiveDiamondItems(*spec);
    ShopUtils::SetPurchaseOneTimeItem(result.GetProductID());
    Finish(result, true, true);
}

// Credits the diamonds straight to the user data in any camp, then sends the bonus goods one of
// two ways: as rewards when the player is away from the main camp or no board exists, or as real
// objects and creatures on the main camp.
void InAppPurchaser::GiveDiamondItems(const DiamondShopSpec& spec) {
    if (const auto user = Global::DataMgr().CurUserData()) user->EarnDiamond(spec.DiamondCount);
    // Both tests matter: the code after this block uses the camera, the object factory and the
    // creature manager, so it needs a constructed engine as well as the main camp.
    if (CampEngine::CurrentCampType() != eCampType::MAIN || !CampEngine::IsConstructed()) {
        // Elsewhere the goods wait in the reward queue, for the main camp; on the event and creature camps the reward
        // popup shows them as it queues them, even when the pack has none.
        std::vector<EventReward> rewards;
        for (const DiamondShopBonus& bonus : spec.BonusList) {
            if (bonus.Count < 1) continue;
            // A bonus stays one entry here, with its count inside: three of an item make one
            // reward with Count 3, while the main-camp loop below makes three separate objects.
            rewards.push_back({.RewardObjectID = bonus.BonusID, .Count = bonus.Count});
        }
        // Without an engine the popup slot is not even asked, and the rewards go directly to the
        // manager's queue.
        EventCampPopups* const popups = CampEngine::IsConstructed() ? ServiceSlot<EventCampPopups>::Get() : nullptr;
        if (popups) {
            popups->ShowRewards(std::move(rewards), {});
            return;
        }
        for (const EventReward& reward : rewards) Global::RewardedMgr().AddEventReward(reward);
        return;
    }
    const Vec3 at = CampEngine::MainCameraPosition();
    ModuleFloatingObjectManager::Objects objects;
    for (const DiamondShopBonus& bonus : spec.BonusList) {
        // A count of 2 makes two items, and a count of zero or less makes none, so this path needs
        // no separate check for empty bonuses.
        for (int i = 0; i < bonus.Count; ++i) {
            // The id alone tells the kinds apart: object ids go to the object factory, anything
            // else is tried as a creature. An id that yields nothing is skipped and the rest of
            // the pack carries on.
            if (Utils::IsObjectID(bonus.BonusID)) {
                if (const auto made = CampEngine::Mod_ObjectFct().Make(bonus.BonusID)) objects.push_back(made);
            } else if (const auto creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(bonus.BonusID)) {
                creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
                // Creatures take only the camera's x and y, with z set to 0. They are placed here
                // and never join the objects list.
                creature->SetPosition(Vec3{at.x, at.y, 0});
            }
        }
    }
    // A pack with only creatures or only diamonds leaves the list empty, so no bubbles are
    // spawned.
    if (!objects.empty()) CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubbles(objects, at, 50);
}

// Only chooses the box; the unlocking is left to UnlockFireFlyBox. It prefers a locked box already
// on the board whose stored Fid equals the spec's IID, and otherwise makes a new one stamped with
// that IID. The result is true on each path, so callers must test target, which stays null when
// there is no board or no box could be made.
bool InAppPurchaser::FindTargetFireFlyBoxAndUnlock(const FireflyMagicBoxSpec& spec, CampObjectBase*& target) {
    target = nullptr;
    if (!CampEngine::IsConstructed()) return true;
    for (const auto& box : CampEngine::GetCampObjectsFromChainType(eChainType::FIRE_FLY_BOX, 1, true)) {
        const auto& record = box ? box->Data() : nullptr;
        // An unlocked box or one with another Fid is passed over, and the first match wins, so one
        // purchase opens one box.
        if (record && record->IsLocked && record->FireflymboxData && record->FireflymboxData->Fid() == spec.IID) {
            target = box.Get();
            return true;
        }
    }
    const Handle<CampObjectBase> made =
        CampEngine::Mod_ObjectFct().Make(Utils::MakeObjectIDByChainType(eChainType::FIRE_FLY_BOX, 1));
    if (made && made->Data()) {
        // A box without a firefly record gets one first, since SetFid needs it.
        if (!made->Data()->FireflymboxData)
            made->Data()->FireflymboxData = std::make_shared<FireFlyMagicBoxDataToSave>();
        made->Data()->FireflymboxData->SetFid(spec.IID);
        target = made.Get();
    }
    return true;
}

// Handles both kinds of box that FindTargetFireFlyBoxAndUnlock can choose. One that already stands
// on a cell is finished once unlocked; a newly made one still has to be put somewhere.
void InAppPurchaser::UnlockFireFlyBox(CampObjectBase& box) {
    if (auto* consume = box.Object().GetComponent<FireFlyMagicBoxConsume>().Get()) consume->OnUnlockSuccess();
    if (box.IsAssignedToCell()) return;
    // A new box goes to a free spot of its size, or floats near it when there is none.
    CampBase* camp = CampEngine::Mod_CampMgr().GetCamp();
    CampCell* cell = camp ? camp->FindRandomEmptyCellWithSize(box.ObjSize()) : nullptr;
    // The bubble is the fallback for two cases: no free cell of the right size, and a cell that
    // refuses the box.
    if (cell && box.TryForceAttachToCampCell(cell, eAttachType::IAP_FIREFLY_PURCHASE)) {
        box.RefreshPosition();
    } else {
        CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(Handle<CampObjectBase>(box), 100);
    }
}

// Membership in this set decides which camp a land belongs to. GrantPremiumLandPurchase asks it
// twice, first to choose the ownership check and then to choose how the land is opened.
bool InAppPurchaser::IsSub_CreaturePremiumLand(std::string_view productId) const {
    return _subCreaturePremiumLandProductIds.contains(productId);
}

void InAppPurchaser::GrantPremiumLandPurchase(const IAPSuccessResult& result) {
    const auto spec = Global::SpecMgr().TryGetPremiumSpecByPID(result.GetProductID());
    if (!spec) {
        SRLog::LogErrorFormat("프리미엄랜드 스펙이 없다 pid = {}", result.GetProductID());
        LogConsumeFailedException("GrantPremiumLandPurchase", 1);
        result.Consume(false);
        return;
    }
    auto& data = Global::DataMgr();
    // A land that is already open is refused here, before Book, so it adds no sale and no spent
    // dollars. Steps 2 and 3 in the log tell a creature-camp refusal from a main-camp one.
    if (IsSub_CreaturePremiumLand(result.GetProductID())) {
        const auto camp = data.CurSubCreatureCampData();
        if (camp && camp->IsGoalAreaActivated(spec->IID)) {
            LogConsumeFailedException("GrantPremiumLandPurchase", 2);
            result.Consume(false);
            return;
        }
    } else if (data.IsAreaUnlocked(eCampType::MAIN, spec->IID)) {
        LogConsumeFailedException("GrantPremiumLandPurchase", 3);
        result.Consume(false);
        return;
    }
    const bool inCreatureCamp = CampEngine::IsConstructed() && CampEngine::CurrentCampType() == eCampType::SUB_CREATURE;
    Book(result, 0, spec->Price, Purchases::PurchaseWHERE::NONE,
         inCreatureCamp ? Purchases::PurchaseWHERE::CREATURECAMP : Purchases::PurchaseWHERE::NONE, 0, spec->PID,
         Purchases::TYPE::LAND, SpecJson(*spec), 0);
    if (CampEngine::IsConstructed() && CampEngine::CurrentCampType() == eCampType::MAIN) {
        AppEventManager::Instance().AreaUnlock(spec->IID);
    }
    AppEventUtil::AddTotalSpentDollar(Dollars(spec->Price));
    if (IsSub_CreaturePremiumLand(result.GetProductID())) {
        OpenSub_CreaturePremiumLand(*spec);
    } else {
        OpenPremiumLand(*spec);
    }
    Finish(result, true, true);
}

void InAppPurchaser::OpenPremiumLand(const PremiumLandSpec& spec) {
    // A main-camp land belongs to the main camp wherever it is bought.
    const bool inMainCamp = CampEngine::IsConstructed() && CampEngine::CurrentCampType() == eCampType::MAIN;
    if (!inMainCamp) {
        auto& data = Global::DataMgr();
        // The check keeps an area that is already unlocked from being added a second time.
        if (!data.IsAreaUnlocked(eCampType::MAIN, spec.IID)) data.AddUnlockAreaData(eCampType::MAIN, spec.IID);
        return;
    }
    ModuleCampManager& camps = CampEngine::Mod_CampMgr();
    // The marks and the toast follow only when the camp manager reports that the land opened.
    if (!camps.OpenPremiumLand(spec.IID)) return;
    HidePremiumAreaMarks(spec.IID, false);
    ShowBoughtLand(camps, spec.IID);
}

// Unlike OpenPremiumLand, this needs only a constructed engine, not a particular current camp; the
// save is written directly just when no engine exists.
void InAppPurchaser::OpenSub_CreaturePremiumLand(const PremiumLandSpec& spec) {
    // A creature-camp land belongs to the creature camp wherever it is claimed.
    if (!CampEngine::IsConstructed()) {
        const auto camp = Global::DataMgr().CurSubCreatureCampData();
        if (camp && !camp->IsGoalAreaActivated(spec.IID)) camp->AddGoalAreaActivated(spec.IID);
        return;
    }
    ModuleCampManager& camps = CampEngine::Mod_CampMgr();
    if (!camps.ActivatePremiumLnadGoalArea(spec.IID)) return;
    HidePremiumAreaMarks(spec.IID, true);
    // The view moves only in the creature camp, because on another camp the land is not there to
    // be shown.
    if (CampEngine::CurrentCampType() == eCampType::SUB_CREATURE) ShowBoughtLand(camps, spec.IID);
}

void InAppPurchaser::GrantFireFlyBoxPurchase(const IAPSuccessResult& result) {
    const auto spec = Global::SpecMgr().TryGetFireflyMagicBoxSpecByPID(result.GetProductID());
    if (!spec) {
        LogConsumeFailedException("GrantFireFlyBoxPurchase", 1);
        result.Consume(false);
        return;
    }
    // With a success callback waiting, this method neither looks for a box nor unlocks one. It
    // does both itself only for a purchase that has no such callback.
    const bool isClaimed = !_grantPair || !_grantPair->success;
    CampObjectBase* target = nullptr;
    if (isClaimed) FindTargetFireFlyBoxAndUnlock(*spec, target);
    // This sale is booked under InnerID, where the other grants here pass the PID.
    Book(result, spec->DiamondCount, spec->Price, Purchases::PurchaseWHERE::NONE, Purchases::PurchaseWHERE::NONE, 0,
         spec->InnerID, Purchases::TYPE::FIREFLYCHEST, SpecJson(*spec), 0);
    AppEventManager::Instance().DealWithFireFlyChest(DealWithFireFlyChest::DEAL_FIREFLY::Buy, spec->Price, spec->IID,
                                                     spec->InnerID);
    AppEventUtil::AddTotalSpentDollar(Dollars(spec->Price));
    if (isClaimed && target) UnlockFireFlyBox(*target);
    Finish(result, true, true);
}

// Shared first half of the subscription and period grants. A null result means nothing was booked
// or consumed, so the caller must return without calling Finish.
std::shared_ptr<DiamondShopSpec> InAppPurchaser::BookDailyDiamondProduct(const IAPSuccessResult& result) {
    auto spec = Global::SpecMgr().TryGetDiamonShopSpecByPID(result.GetProductID());
    if (!spec) {
        SRLog::LogErrorFormat("[IN-APP] {} has no diamond-shop record; it stays open at the store",
                              result.GetProductID());
        return nullptr;
    }
    Book(result, 0, spec->Price, Purchases::PurchaseWHERE::NONE, Purchases::PurchaseWHERE::NONE, 0, spec->PID,
         Purchases::TYPE::SUBSCRIPTION, SpecJson(*spec), 0);
    AppEventUtil::AddTotalSpentDollar(Dollars(spec->Price));
    return spec;
}

void InAppPurchaser::GrantSubscriptionPurchase(const IAPSuccessResult& result) {
    const auto spec = BookDailyDiamondProduct(result);
    if (!spec) return;
    auto& data = Global::DataMgr();
    // Works on a copy of the current info, so fields other than the product id and the payment
    // count carry over: a pay_cnt of 2 goes back as 3.
    SubscriptionServerInfo info = data.GetServerSubscriptionInfo();
    info.product_id = spec->PID;
    ++info.pay_cnt;
    data.RefreshSubscriptionInfo(std::move(info));
    Finish(result, true, false);
}

void InAppPurchaser::GrantPeriodPurchase(const IAPSuccessResult& result) {
    if (!BookDailyDiamondProduct(result)) return;
    PeriodServerInfo info;
    info.start_time = DateTime::UtcNow().ToUnixSeconds();
    // 2592000 seconds is 30 days of 86400, in step with the 30 rewards allowed below. A start of
    // 1700000000 expires at 1702592000.
    info.expire_time = info.start_time + 2592000;
    info.reward_count = 0;
    info.reward_time = 0;
    info.reward_max_count = 30;
    Global::DataMgr().RefreshPeriodInfo(info);
    Finish(result, true, false);
}
