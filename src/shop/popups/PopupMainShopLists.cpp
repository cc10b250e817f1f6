/*
 * Fills the tabs of the main shop and feeds their rows to the recycling list. A Show method sets
 * currentShopType, filters the specs of its tab, in most cases orders them through Arrange, stores
 * them in the tab's own member list and then reloads scrollView. GetNumberOfCells and GetCellView
 * answer from that same pair, the current type and its list, so both have to be in place before
 * ReloadData. GetCellView also hands the cells their purchase callbacks, and some of those
 * handlers call a Show method again to rebuild the list.
 */
#include <algorithm>
#include <map>

#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/utils/Ids.h"
#include "core/utils/Texts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/shops/ProductSpecs.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "save/DataManager.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"
#include "shop/InAppPurchaser.h"
#include "shop/ShopUtils.h"
#include "shop/SubscriptionProductManager.h"
#include "shop/cells/ShopDiamondSlots.h"
#include "shop/cells/ShopSoftCurrencySlots.h"
#include "shop/cells/ShopSubscriptionSlots.h"
#include "shop/popups/PopupMainShop.h"

namespace {

// One ID serves both the icon and the count of wands on the board, so the picture and the number
// beside it cannot drift apart.
constexpr int MagicWandObjectID = 1220101;

SUserData& User() {
    return *Global::DataMgr().CurUserData();
}

// A product that the store or the subscription manager does not know counts as not held. The
// refresh runs before the question, so the answer is read from the refreshed state.
bool IsSubscriptionHeld(const DiamondShopSpec& spec) {
    if (!Global::IAPMgr().GetProduct(spec.PID)) return false;
    const SubscriptionProduct* product = SubscriptionProductManager::Instance().GetSubscriptionProduct(spec.PID);
    if (!product) return false;
    SubscriptionProductManager::Instance().RefreshProduct(spec.PID);
    return product->IsOnSubscription();
}

}  // namespace

// Building the lists.

template <typename Spec>
std::vector<std::shared_ptr<Spec>> PopupMainShop::Arrange(std::vector<std::shared_ptr<Spec>> source, auto isLocked,
                                                          auto isUnlocked, auto seq, auto lockOrder) {
    // Open rows come before locked ones. Among the open, unlocked rows lead and seq decides within
    // each half; the locked follow by lockOrder alone. Open rows (not unlocked, seq 1), (unlocked,
    // seq 5), (unlocked, seq 3) and locked rows with orders 20 and 10 come out as seq 3, 5, 1,
    // then 10, 20. Equal keys keep the order of the source.
    std::vector<std::shared_ptr<Spec>> open;
    std::vector<std::shared_ptr<Spec>> locked;
    for (auto& spec : source) (isLocked(*spec) ? locked : open).push_back(std::move(spec));
    // The sort asks isUnlocked and seq many times for the same row, so both must give steady
    // answers until it ends; a change halfway would break the ordering the sort relies on.
    std::ranges::stable_sort(open, [&](const auto& a, const auto& b) {
        const bool ua = isUnlocked(*a);
        const bool ub = isUnlocked(*b);
        if (ua != ub) return ua;
        return seq(*a) < seq(*b);
    });
    std::ranges::stable_sort(locked, [&](const auto& a, const auto& b) { return lockOrder(*a) < lockOrder(*b); });
    open.insert(open.end(), locked.begin(), locked.end());
    return open;
}

// The refresh part is switched off even when the list is empty, so tabs that come through here
// show the sold-out container without it.
void PopupMainShop::ShowSoldOutIfEmpty(bool empty) {
    containerSoldOut->SetActive(empty);
    goRefreshSoldOut->SetActive(false);
}

void PopupMainShop::ShowSpecialGoodsShop(int moveTab) {
    currentShopType = E_ShopType::CHEST;
    _bTabShown = true;
    std::vector<std::shared_ptr<ObjectShopSpec>> source;
    // Only the main and event camps have a list here. In another camp source stays empty, and the
    // tab ends up showing as sold out.
    const eCampType camp = CampEngine::CurrentCampType();
    if (camp == eCampType::MAIN) {
        const auto list = Global::SpecMgr().TryGetObjectShopList();
        source.assign(list.begin(), list.end());
    } else if (camp == eCampType::EVENT) {
        const auto list = Global::SpecMgr().TryGetEventShopList();
        source.assign(list.begin(), list.end());
    }
    // A limit of 0 or less means no cap. With a limit of 3, a row bought twice stays and one
    // bought three times goes. Null rows go here too, because the predicates given to Arrange
    // dereference each row.
    std::erase_if(source, [](const auto& spec) {
        return !spec || (spec->limit > 0 && ShopUtils::GetSpecialGoodsPurchaseCount(*spec) >= spec->limit);
    });
    specialShopItemList = Arrange(
        std::move(source), [](const ObjectShopSpec& s) { return ShopUtils::GetSpecialGoodsLockConditionStatus(s); },
        [](const ObjectShopSpec& s) { return ShopUtils::GetSpecialGoodsUnlockStatus(s); },
        [](const ObjectShopSpec& s) { return s.seq; }, [](const ObjectShopSpec& s) { return s.unlockmissioncount; });
    ShowSoldOutIfEmpty(specialShopItemList.empty());
    scrollView->ReloadData();
    // A moveTab of -1 leaves the scroll position to the caller. OnSpecialGoodsPurchaseSuccess
    // passes it and then jumps back to the row the player was looking at.
    if (moveTab != -1) scrollView->JumpToDataIndex(moveTab, 0);
}

void PopupMainShop::ShowEggShop() {
    currentShopType = E_ShopType::EGGSHOP;
    _bTabShown = true;
    const auto all = Global::SpecMgr().TryGetEggShopList();
    if (all.empty()) return;
    std::vector<std::shared_ptr<EggShopSpec>> source;
    const SUserData& user = User();
    const auto experience = Global::DataMgr().UserExperienceData();
    for (const auto& spec : all) {
        if (!spec) continue;
        // This hides an egg altogether, unlike the lock in Arrange, which only moves it to the
        // end. A creature ID of 0 means no condition, and the mission count is then not looked at.
        // Otherwise the creature must be discovered and the two mission levels must add up to at
        // least UnlockMissionCount + 2: a count of 10 needs 12, so 11 still hides the egg. Without
        // experience data such eggs stay hidden.
        if (spec->UnlockObjCreatureID != 0 &&
            (!experience || !experience->IsAlreadyDiscoverd(spec->UnlockObjCreatureID) ||
             spec->UnlockMissionCount + 2 > user.Missionlevel + user.BonusMissionLevel)) {
            continue;
        }
        source.push_back(spec);
    }
    eggShopItemList = Arrange(
        std::move(source), [](const EggShopSpec& s) { return ShopUtils::GetEggLockConditionStatus(s); },
        [](const EggShopSpec& s) { return ShopUtils::GetEggUnlockStatus(s); },
        [](const EggShopSpec& s) { return s.Seq; }, [](const EggShopSpec& s) { return s.UnlockMissionCount; });
    ShowSoldOutIfEmpty(eggShopItemList.empty());
    scrollView->ReloadData();
}

void PopupMainShop::ShowDecorationShop() {
    // Decorations and dyes share one spec type and one routine. What differs is passed in: the
    // three ShopUtils functions that read the player's records, and the member list to fill.
    ShowCreatureCampShop(E_ShopType::DECORATION, Global::SpecMgr().TryGetDecoShopList(),
                         {&ShopUtils::GetDecorationPurchaseCount, &ShopUtils::GetDecorationLockConditionStatus,
                          &ShopUtils::GetDecorationUnlockStatus},
                         decorationShopItemList);
}

void PopupMainShop::ShowDyeShop() {
    ShowCreatureCampShop(
        E_ShopType::DYE, Global::SpecMgr().TryGetDyeShopList(),
        {&ShopUtils::GetDyePurchaseCount, &ShopUtils::GetDyeLockConditionStatus, &ShopUtils::GetDyeUnlockStatus},
        dyeShopItemList);
}

void PopupMainShop::ShowCreatureCampShop(E_ShopType type,
                                         const std::vector<std::shared_ptr<CreatureCampShopSpec>>& list,
                                         const CreatureCampRecords& records,
                                         std::vector<std::shared_ptr<CreatureCampShopSpec>>& shown) {
    currentShopType = type;
    _bTabShown = true;
    // The spec list is const and shared, so its pointers are copied and the erasing happens on the
    // copy.
    std::vector<std::shared_ptr<CreatureCampShopSpec>> source(list.begin(), list.end());
    std::erase_if(source, [&records](const auto& spec) {
        return !spec || (spec->Limit > 0 && records.purchaseCount(*spec) >= spec->Limit);
    });
    // shown refers to the member list of the tab, so this assignment is what the list callbacks
    // read once the reload below starts.
    shown = Arrange(
        std::move(source), records.isLocked, records.isUnlocked, [](const CreatureCampShopSpec& s) { return s.Seq; },
        [](const CreatureCampShopSpec& s) { return s.Unlockmissioncount; });
    ShowSoldOutIfEmpty(shown.empty());
    scrollView->ReloadData();
    if (CampEngine::CurrentCampType() == eCampType::SUB_CREATURE) JumpToRemembered(type);
}

void PopupMainShop::ShowDiamondShop() {
    currentShopType = E_ShopType::DIAMONDSHOP;
    _bTabShown = true;
    std::vector<std::shared_ptr<DiamondShopSpec>> list;
    // Subscriptions first, and only while the player holds one.
    for (const auto& spec : Global::SpecMgr().TryGetSubscriptionDiamondShopList()) {
        // Held subscriptions go straight into the final list and take no part in the price sort
        // below, which is what keeps them on top.
        if (spec && IsSubscriptionHeld(*spec)) list.push_back(spec);
    }
    const auto normalList = Global::SpecMgr().TryGetNormalDiamondShopList();
    std::vector<std::shared_ptr<DiamondShopSpec>> normal;
    for (const auto& spec : normalList) {
        if (!spec) continue;
        // The conversion has to come before the check on the next line, so that the check reads
        // the purchase record as the conversion leaves it. Category 1 packs sell once and drop out
        // when bought; other categories stay.
        if (spec->Category == 1) ShopUtils::ConversionPurchasedOneTimeData(spec->PID);
        if (spec->Category == 1 && ShopUtils::IsPurchasedOneTimeItem(spec->PID)) continue;
        normal.push_back(spec);
    }
    // Packs that share their price with another come first; the keys are taken before the sort moves the rows.
    std::map<const DiamondShopSpec*, int> keys;
    for (const auto& spec : normal) {
        const bool shared = std::ranges::any_of(
            normal, [&](const auto& other) { return other != spec && other->Price == spec->Price; });
        // The added 9999 pushes packs with a price of their own behind the shared ones while Seq
        // values stay well below it. A lone pack with Seq 1 gets 10000, two packs at one price
        // with Seq 5 and 7 keep those keys, and the order becomes 5, 7, 1.
        keys[spec.get()] = shared ? spec->Seq : spec->Seq + 9999;
    }
    std::ranges::stable_sort(normal, [&](const auto& a, const auto& b) { return keys[a.get()] < keys[b.get()]; });
    list.insert(list.end(), normal.begin(), normal.end());
    diamondShopItemList = std::move(list);
    ShowSoldOutIfEmpty(diamondShopItemList.empty());
    scrollView->ReloadData();
    if (CampEngine::CurrentCampType() == eCampType::SUB_CREATURE) JumpToRemembered(E_ShopType::DIAMONDSHOP);
}

void PopupMainShop::ShowMagicWandEggShop() {
    currentShopType = E_ShopType::MAGICWAND_EGG;
    _bTabShown = true;
    SetMagicWandEggCount();
    magicWandEggShopItemList.clear();
    const auto experience = Global::DataMgr().UserExperienceData();
    const auto& eggs = Global::SpecMgr().GetEggList();
    // Walks the egg list backwards, so the eggs listed last in the specs come first in the shop.
    // Only discovered eggs are offered, and without experience data the list stays empty.
    for (auto it = eggs.rbegin(); it != eggs.rend(); ++it) {
        if (*it && experience && experience->IsAlreadyDiscoverd((*it)->ObjectID))
            magicWandEggShopItemList.push_back(*it);
    }
    // Passes false whatever the list holds: this tab does not present itself as sold out.
    ShowSoldOutIfEmpty(false);
    scrollView->ReloadData();
}

void PopupMainShop::SetMagicWandEggCount() {
    if (imgMagicWand) IconManager::Instance().SetIconIntoImage(*imgMagicWand, MagicWandObjectID);
    // Counts board objects by the chain and level parsed from the ID.
    // OnMagicWandEggPurchaseSuccess calls this method again, since a purchase uses up a wand.
    const Utils::ChainAndLevel wand = Utils::ParseObjectID(MagicWandObjectID);
    const auto count = static_cast<int>(CampEngine::GetCampObjects(wand.chainID, wand.level, true).size());
    txtMagicWandEgg->SetText(Utils::GetThreeDigitSeperatedString(count));
}

// The list.

int PopupMainShop::GetNumberOfCells(RecyclingList& /*list*/) {
    switch (currentShopType) {
        case E_ShopType::CHEST: return static_cast<int>(specialShopItemList.size());
        case E_ShopType::DAILY:
            // The ad slot takes one extra cell, so six goods give seven cells while it is
            // available. The condition must match the one in GetCellView, or the indices would
            // shift by one.
            return static_cast<int>(dailyShopItemList.size()) + (adsTemplate && IsAdsSlotAvailable() ? 1 : 0);
        case E_ShopType::EGGSHOP: return static_cast<int>(eggShopItemList.size());
        case E_ShopType::DIAMONDSHOP: return static_cast<int>(diamondShopItemList.size());
        case E_ShopType::DECORATION: return static_cast<int>(decorationShopItemList.size());
        case E_ShopType::DYE: return static_cast<int>(dyeShopItemList.size());
        case E_ShopType::MAGICWAND_EGG: return static_cast<int>(magicWandEggShopItemList.size());
        default: return 0;
    }
}

float PopupMainShop::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) {
    return cellViewSize;
}

Handle<ListCell> PopupMainShop::GetCellView(RecyclingList& list, int dataIndex) {
    // The lambda returns by value, so a cell gets its own shared pointer and not a reference into
    // a vector that a later Show call replaces. An index out of range throws.
    const auto at = [dataIndex](const auto& items) { return items.at(static_cast<std::size_t>(dataIndex)); };
    switch (currentShopType) {
        case E_ShopType::CHEST: {
            auto& cell = list.TakeCell(*specialGoodsTemplate);
            cell.SetData(at(specialShopItemList), [this](auto& slot, const auto& spec, const auto& object, Vec3 pos) {
                OnSpecialGoodsPurchaseSuccess(slot, spec, object, pos);
            });
            return Handle<ListCell>(&cell);
        }
        case E_ShopType::DAILY: {
            const bool ads = adsTemplate && IsAdsSlotAvailable();
            if (ads && dataIndex == 0) {
                auto& cell = list.TakeCell(*adsTemplate.As<ShopADSSlot>());
                // The reward of an ad has no board object to point at, so RecordFloatingGoods
                // notes the camera position instead.
                cell.SetData([this] { RecordFloatingGoods(); });
                return Handle<ListCell>(&cell);
            }
            // With the ad in cell 0, goods start at cell 1: cell 1 reads item 0 and cell 6 reads
            // item 5. Without it the indices are equal.
            const auto& [sequence, item] = dailyShopItemList.at(static_cast<std::size_t>(dataIndex - (ads ? 1 : 0)));
            auto& cell = list.TakeCell(*todayTemplate);
            // The list reuses its cells, so the one taken may be the card still held back under
            // the purchase burst. It is let go before it receives other goods.
            if (_heldUnderFlash && &_heldUnderFlash->Object() == &cell.Object()) LetHeldCardShow();
            cell.SetData(sequence, item,
                         [this](auto& slot, const auto& pair, const auto& object, Vec3 pos, int cost, int pearls) {
                             OnDailyShopPurchaseSuccess(slot, pair, object, pos, cost, pearls);
                         });
            return Handle<ListCell>(&cell);
        }
        case E_ShopType::EGGSHOP: {
            auto& cell = list.TakeCell(*eggTemplate);
            cell.SetData(at(eggShopItemList), [this](const auto& spec, const auto& object, Vec3 pos) {
                OnEggPurchaseSuccess(spec, object, pos);
            });
            return Handle<ListCell>(&cell);
        }
        case E_ShopType::DIAMONDSHOP: {
            const auto spec = at(diamondShopItemList);
            if (spec->Category == 0 || spec->Category == 1) {
                auto& cell = list.TakeCell(*diamondTemplate.As<ShopDiamondSlot>());
                cell.SetData(spec,
                             [this](const DiamondShopSpec& bought, Vec3 pos) { OnDiamondPaymentSuccess(bought, pos); });
                return Handle<ListCell>(&cell);
            }
            if (spec->Category == DiamondShopSpec::SubscriptionCategory ||
                spec->Category == DiamondShopSpec::IOSSubscriptionCategory) {
                // The two templates have different cell types, so both branches are cast to their
                // common base; the conditional could not pick a type otherwise. Paying and
                // claiming have separate callbacks, as only the claim earns diamonds in its
                // handler.
                ShopSubscriptionSlotBase& cell =
                    spec->Category == DiamondShopSpec::SubscriptionCategory
                        ? static_cast<ShopSubscriptionSlotBase&>(list.TakeCell(*subscriptionTemplate))
                        : static_cast<ShopSubscriptionSlotBase&>(list.TakeCell(*subscriptionIOSTemplate));
                cell.SetData(
                    spec,
                    [this](const DiamondShopSpec& bought, Vec3 pos) { OnSubscriptionPaymentSuccess(bought, pos); },
                    [this](const DiamondShopSpec& claimed, Vec3 pos) {
                        OnSubscriptionRewardClaimSuccess(claimed, pos);
                    });
                return Handle<ListCell>(&cell);
            }
            SRLog::LogErrorFormat("[PopupMainShop] No cell for diamond row {} of category {}", spec->IID,
                                  spec->Category);
            // A category without a cell is logged and yields an empty handle. The row was still
            // counted in GetNumberOfCells.
            return {};
        }
        case E_ShopType::DECORATION: {
            auto& cell = list.TakeCell(*decorationTemplate);
            cell.SetData(at(decorationShopItemList),
                         [this](auto& slot, const auto& spec, const auto& object, Vec3 pos) {
                             OnDecorationPurchaseSuccess(slot, spec, object, pos);
                         });
            return Handle<ListCell>(&cell);
        }
        case E_ShopType::DYE: {
            auto& cell = list.TakeCell(*dyeTemplate);
            cell.SetData(at(dyeShopItemList), [this](auto& slot, const auto& spec, const auto& object, Vec3 pos) {
                OnDyePurchaseSuccess(slot, spec, object, pos);
            });
            return Handle<ListCell>(&cell);
        }
        case E_ShopType::MAGICWAND_EGG: {
            auto& cell = list.TakeCell(*magicWandEggTemplate);
            // The cell receives magicWandEggItem along with the egg. The purchase handler later
            // checks that member: a live wand is consumed and the egg takes its board cell,
            // otherwise the egg is dropped in a bubble.
            cell.SetData(
                at(magicWandEggShopItemList),
                [this](const ObjectSpec& egg, Vec3 pos) { OnMagicWandEggPurchaseSuccess(egg, pos); }, magicWandEggItem);
            return Handle<ListCell>(&cell);
        }
        default: return {};
    }
}
