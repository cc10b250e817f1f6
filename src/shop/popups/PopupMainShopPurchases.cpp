#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "analytics/AppEventUtil.h"
#include "base/Random.h"
#include "base/text/Format.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/LobbyControls.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/icons/IconManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/language/LocalizationText.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "core/utils/Texts.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/shops/ProductSpecs.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "data/specs/strings/ObjectNames.h"
#include "engine/animation/Animator.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "shop/ShopUtils.h"
#include "shop/SubscriptionProductManager.h"
#include "shop/cells/ShopSoftCurrencySlots.h"
#include "shop/popups/PopupMainShop.h"

namespace {

constexpr float ThrowRadius = 200;
constexpr float ThrowSeconds = 1;
constexpr int ThrownDiamonds = 10;
constexpr char FlyingDiamond[] = "Eff_Get_fly_UI";
constexpr float PurchasedEffectSeconds = 8;
/// Said when the view turns to what was bought while the player has it locked.
constexpr int LockedViewTurnsText = 511891;
/// Said when a pack is bought: its name and its diamonds, for the burst is gone before it is read.
constexpr int PackBoughtText = 512037;
/// As `PackBoughtText`, for a pack whose goods come down in a bubble behind the shop.
constexpr int PackWithGoodsBoughtText = 512040;
/// "In that bubble: {0}.", the goods by name.
constexpr int GoodsInTheBubbleText = 512074;
/// A turn shorter than this, in world units, leaves the view where the player sees it.
constexpr float LeastTurn = 1;

SUserData& User() {
    return *Global::DataMgr().CurUserData();
}

bool IsViewLocked() {
    const LobbyControls* const controls = ServiceSlot<LobbyControls>::Get();
    return controls && controls->IsNavigateLocked();
}

}  // namespace

// What was bought.

void PopupMainShop::RecordBought(const Handle<CampObjectBase>& object, bool highlight) {
    if (!object || !object->Campcell()) return;
    _boughtItemPositions.push_back(object->Campcell()->DisplayPos());
    if (highlight) _boughtItemTrans.push_back(object);
}

void PopupMainShop::RecordFloatingGoods() {
    // A purchase that reports after the shop closed has no closing of its own to turn the view.
    if (!_bShowing || !CampEngine::IsConstructed()) return;
    _boughtItemPositions.push_back(CampEngine::MainCameraPosition());
}

void PopupMainShop::OnEggPurchaseSuccess(const EggShopSpec& spec, const ObjectSpec& eggspec, Vec3 position) {
    ShowEffGetEffect(eggspec, position);
    RecordBought(CampEngine::MakeAndDropFromShopBubblingGuranteed(spec.ObjectID, eAttachType::MAINSHOP_EGG_PURCHASE),
                 true);
    scrollView->RefreshActiveCellViews();
}

void PopupMainShop::OnSpecialGoodsPurchaseSuccess(ShopSpecialGoodsSlot& /*slot*/, const ObjectShopSpec& spec,
                                                  const ObjectSpec& objectspec, Vec3 position) {
    ShowEffGetEffect(objectspec, position);
    RecordBought(
        CampEngine::MakeAndDropFromShopBubblingGuranteed(spec.objectID, eAttachType::MAINSHOP_SPECIALGOODS_PURCHASE),
        true);
    if (spec.limit > 0 && ShopUtils::GetSpecialGoodsPurchaseCount(spec) >= spec.limit) {
        const int index = scrollView->StartDataIndex();
        const float offset = (scrollView->ScrollPosition() - scrollView->ScrollPositionOf(index)) / cellViewSize;
        ShowSpecialGoodsShop(-1);
        scrollView->JumpToDataIndex(index, offset);
        HoldUnderFlash(position);
    } else {
        scrollView->RefreshActiveCellViews();
    }
    if (CampEngine::CurrentCampType() == eCampType::EVENT) Global::DataMgr().SaveAll(eSaveOrigin::SAVE_BUY_EVENT_SHOP);
}

void PopupMainShop::OnDecorationPurchaseSuccess(ShopCreatureCampSlot& /*slot*/, const CreatureCampShopSpec& spec,
                                                const ObjectSpec& /*objectSpec*/, Vec3 /*position*/) {
    RecordBought(CampEngine::MakeAndDropToCameraPositionFromShopBubblingGuranteed(
                     spec.ObjectID, eAttachType::CREATURECAMP_SHOP_PURCHASE),
                 true);
    scrollView->RefreshActiveCellViews();
}

void PopupMainShop::OnDyePurchaseSuccess(ShopCreatureCampSlot& slot, const CreatureCampShopSpec& spec,
                                         const ObjectSpec& objectSpec, Vec3 position) {
    OnDecorationPurchaseSuccess(slot, spec, objectSpec, position);
}

void PopupMainShop::OnMagicWandEggPurchaseSuccess(const ObjectSpec& eggspec, Vec3 /*position*/) {
    Handle<CampObjectBase> egg;
    if (ShopMagicWandEggSlot::IsLiveWand(magicWandEggItem)) {
        CampCell* const cell = magicWandEggItem->Campcell();
        const Handle<CampObjectBase> wand = std::exchange(magicWandEggItem, {});
        wand->DespawnByConsume();
        egg = CampEngine::MakeAndLocateItem(eggspec.ObjectID, 1, cell, eAttachType::MAINSHOP_EGG_PURCHASE, 0);
    } else {
        // The cell has taken another wand off the board.
        egg = CampEngine::MakeAndDropFromShopBubblingGuranteed(eggspec.ObjectID, eAttachType::MAINSHOP_EGG_PURCHASE);
    }
    RecordBought(egg, true);
    scrollView->RefreshActiveCellViews();
    SetMagicWandEggCount();
    Hide();
}

void PopupMainShop::OnDiamondPaymentSuccess(const DiamondShopSpec& spec, Vec3 position) {
    ShowDiamondGetEffect(spec, position);
    // On the main island a pack's goods float in a bubble at the view's middle, under this popup, and a bubble shows
    // one of what it holds as its face: the player is told where they are, and closing goes there when they came last.
    const bool bubblesGoods = std::ranges::any_of(spec.BonusList, [](const DiamondShopBonus& bonus) {
        return bonus.Count > 0 && Utils::IsObjectID(bonus.BonusID);
    });
    const bool toTheBubble =
        bubblesGoods && CampEngine::IsConstructed() && CampEngine::CurrentCampType() == eCampType::MAIN;
    const std::string name = Utils::GetLocalString(spec.StrIdName);
    const std::string diamonds = Utils::GetThreeDigitSeperatedString(spec.DiamondCount);
    ToastMessage::ShowAnswerOverTheWindow(
        Text::Format(Utils::GetLocalString(toTheBubble ? PackWithGoodsBoughtText : PackBoughtText), name, diamonds));
    // With the goods' names the words would run to lines over the cards' buttons: they follow once read.
    if (toTheBubble) {
        ToastMessage::ShowAnswerOverTheWindowInTurn(
            [goods = spec.GoodsByName()] { return Text::Format(Utils::GetLocalString(GoodsInTheBubbleText), goods); });
        RecordFloatingGoods();
    }
    const auto row = std::ranges::find_if(diamondShopItemList, [&](const auto& s) { return s->PID == spec.PID; });
    AppEventUtil::PurchaseInfo info = AppEventUtil::purchaseInfo;
    info.position = row == diamondShopItemList.end() ? 0 : static_cast<int>(row - diamondShopItemList.begin()) + 1;
    AppEventUtil::purchaseInfo = info;
    if (spec.Category == 1) {
        const int index = scrollView->StartDataIndex();
        const float offset = (scrollView->ScrollPosition() - scrollView->ScrollPositionOf(index)) / cellViewSize;
        ShowDiamondShop();
        scrollView->JumpToDataIndex(index, offset);
        // The card that slides into the bought one's place waits under the burst, or it would read as the one bought.
        HoldUnderFlash(position);
    }
}

void PopupMainShop::OnSubscriptionPaymentSuccess(const DiamondShopSpec& /*spec*/, Vec3 /*position*/) {
    scrollView->RefreshActiveCellViews();
    SubscriptionProductManager::Instance().CheckAndStartTimer();
}

void PopupMainShop::OnSubscriptionRewardClaimSuccess(const DiamondShopSpec& spec, Vec3 position) {
    User().EarnDiamond(spec.DiamondCount);
    ShowDiamondGetEffect(spec, position);
}

void PopupMainShop::ShowEffGetEffect(const ObjectSpec& spec, Vec3 position) {
    atEffect->Object().SetActive(true);
    textCount->SetText("+1");
    textEggName->SetStringID(spec.StrIdObjName);
    textEggName->Object().SetActive(true);
    // The thing itself, not a creature's paw: an oyster or a chest is no creature.
    IconManager::Instance().SetIconIntoImage(*effEgg->GetComponent<Image>(), spec.ObjectID, 0, 0, /*isLock=*/false);
    effEgg->SetActive(true);
    effDiamond->SetActive(false);
    atEffect->Object().SetPosition(Vec3(position.x, position.y, atEffect->Object().Position().z));
    atEffect->Play("play");
}

void PopupMainShop::ShowDiamondGetEffect(const DiamondShopSpec& spec, Vec3 position) {
    atEffect->Object().SetActive(true);
    textCount->SetText(Utils::GetThreeDigitSeperatedString(spec.DiamondCount));
    // The pack is named under its diamonds: a one-time pack's card is gone from the list at once and the next one
    // slides in under the burst, which would otherwise seem to be about that one. It also keeps the last thing bought
    // from still being named there.
    textEggName->SetStringID(spec.StrIdName);
    textEggName->Object().SetActive(spec.StrIdName != 0);
    effDiamond->SetActive(true);
    effEgg->SetActive(false);
    atEffect->Object().SetPosition(Vec3(position.x, position.y, atEffect->Object().Position().z));
    atEffect->Play("play");
    if (!CampEngine::IsConstructed()) return;
    for (int i = 0; i < ThrownDiamonds; ++i) {
        const auto item = CampEngine::Mod_PrefabFct().GetItem(FlyingDiamond);
        if (!item) return;
        SceneObject& diamond = item->GetItem();
        diamond.SetParent(Object());
        _listThrows.push_back(item);
        const Vec2 scatter = Random::InsideUnitCircle() * ThrowRadius;
        diamond.SetPosition(Vec3(position.x + scatter.x, position.y + scatter.y, position.z));
        Tweens::Move(diamond, diamondTarget->Position(), ThrowSeconds)
            .OnComplete({this, [this, item] {
                             if (std::erase(_listThrows, item) > 0) CampEngine::Mod_PrefabFct().ReleaseItem(item);
                         }});
    }
}

void PopupMainShop::ShowAllPurchaseEffect() {
    for (const Handle<CampObjectBase>& object : _boughtItemTrans) {
        if (object && CampEngine::IsConstructed()) {
            CampEngine::Mod_SkillMgr().AddCampFX("EffObjectPurchased", PurchasedEffectSeconds, object->CellPosition());
        }
    }
    _boughtItemTrans.clear();
    if (!_boughtItemPositions.empty()) {
        const Vec3 last = _boughtItemPositions.back();
        if (last.x * last.x + last.y * last.y + last.z * last.z >= 1e-10f && CampEngine::IsConstructed()) {
            // The view goes to the last thing bought, which the glow marks or its bubble holds: the player sees where
            // it came down. The lock holds only the player's own pans and zooms, so the view turns while it is on too,
            // and says so near the top, clear of the thing it turns to.
            const Vec2 from(CampEngine::MainCameraPosition());
            if (IsViewLocked() && glm::distance(from, Vec2(last)) >= LeastTurn) {
                ToastMessage::ShowWordsToReadNearTheTop(LockedViewTurnsText);
            }
            CampEngine::SetCameraFocusOnPoint(0.3f, 0.3f, last.x, last.y, CampEngine::KeepZoom);
        }
    }
    _boughtItemPositions.clear();
}
