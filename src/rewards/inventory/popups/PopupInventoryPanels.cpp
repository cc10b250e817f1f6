/*
 * Runs the two panels of the inventory window and the button that repeats while it is held. The
 * expansion panel reads the next level's price when it is shown, checks it against the player's
 * money, raises the level through the module and only then charges. The retrieval panel keeps a
 * chosen count between what is stored and what the board has room for, and hands it to the module
 * on confirmation. Both need their Initialize call before use, since it connects the buttons.
 * Closing a panel just deactivates its object, so the next Show must fill it afresh.
 */
#include "rewards/inventory/popups/PopupInventoryPanels.h"

#include <algorithm>

#include "analytics/AppEventUtil.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "board/rewards/Wallet.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "net/NetworkManager.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "ui/popups/CurrencyShortage.h"

REGISTER_COMPONENT(HoldButton);
REGISTER_COMPONENT(PopupInventoryExpend);
REGISTER_COMPONENT(PopupInventoryRetrieve);

namespace {

ModuleInventory& Inventory() {
    return CampEngine::Mod_Inventory();
}

Vec3 At(const Component& part) {
    return part.Object().Position();
}

}  // namespace

// The first step comes at once. The next waits for InitialDelay plus RepeatRate, and later ones
// follow at RepeatRate. The held state is set before the signal, so a listener that ends the hold
// during this first step is not overruled.
void HoldButton::HandlePress() {
    if (!IsUsable()) return;
    _held = true;
    _heldFor = 0;
    _nextStepAt = InitialDelay + RepeatRate;
    OnStep.Emit();
}

void HoldButton::Update() {
    if (!_held) return;
    if (!Input::PointerHeld()) {
        _held = false;
        return;
    }
    _heldFor += Time::Delta();
    // A long frame makes up for the steps it missed: with a delay of 0.5 and a rate of 0.1, going
    // from 0.5 to 0.75 seconds emits those due at 0.6 and 0.7. The held flag is tested each time,
    // so a listener can end the run midway. RepeatRate must be above zero for the loop to finish.
    while (_held && _heldFor >= _nextStepAt) {
        _nextStepAt += RepeatRate;
        OnStep.Emit();
    }
}

// A button hidden during a press must not carry that press over to its next showing.
void HoldButton::OnDisable() {
    _held = false;
}

void PopupInventoryExpend::Bind() {
    _jewel = Require("jewel");
    _coin = Require("coin");
    _textCurrentCapacity = Require<Label>("textCurrentCapacity");
    _textNextCapacity = Require<Label>("textNextCapacity");
    _closeButton = Require<Button>("expendClose");
    _upgradeButton = Require<Button>("upgrade");
    _priceText = Require<Label>("price");
}

void PopupInventoryExpend::Initialize(Callback<> onLevelUp, Callback<> onClose) {
    _onLevelUp = std::move(onLevelUp);
    _onClose = std::move(onClose);
    _closeButton->OnClick.Add(this, &PopupInventoryExpend::OnClickClose);
    _upgradeButton->OnClick.Add(this, &PopupInventoryExpend::OnClickUpgrade);
}

// RefreshCost has to come first, because it fetches the upgrade data that RefreshExpendText reads.
void PopupInventoryExpend::Show(bool isForceOpen) {
    Object().SetActive(true);
    RefreshCost();
    RefreshExpendText();
    _isForceOpen = isForceOpen;
}

void PopupInventoryExpend::Close() {
    Object().SetActive(false);
    // The flag is read and cleared in one step before the callback runs, so one forced opening
    // closes the popup once.
    if (std::exchange(_isForceOpen, false)) _onClose();
}

void PopupInventoryExpend::OnClickClose() {
    Close();
}

// Takes a snapshot that the purchase works from until the panel is shown again. Without upgrade
// data both currency pictures are hidden.
void PopupInventoryExpend::RefreshCost() {
    _upgradeData = Inventory().GetUpgradeData();
    _jewel->SetActive(_upgradeData && _upgradeData->IsJewel);
    _coin->SetActive(_upgradeData && !_upgradeData->IsJewel);
    if (_upgradeData) _priceText->SetText(std::to_string(_upgradeData->UpgradePrice));
}

void PopupInventoryExpend::RefreshExpendText() {
    if (!_upgradeData) return;
    _textCurrentCapacity->SetText(std::to_string(_upgradeData->CurrentCapacity));
    _textNextCapacity->SetText(std::to_string(_upgradeData->NextCapacity));
}

void PopupInventoryExpend::OnClickUpgrade() {
    if (!NetworkManager::Instance().IsNetworkOn()) {
        ToastMessage::Show(ToastMessageType::DisConnectionInternet, At(*_upgradeButton), true);
        return;
    }
    // A negative price marks a level that cannot be bought, like the -1 at the end of the module's
    // price table. A price of 0 passes.
    if (!_upgradeData || _upgradeData->UpgradePrice < 0) {
        Global::SoundMgr().PlayTap();
        SRLog::LogError("Upgrade data is null or upgrade price is not set.");
        Close();
        return;
    }
    // Too little money leads to the shop and leaves this panel open, so the player can come back
    // and try again.
    if (!IsPurchasable()) return ShowShop();
    // The level is raised before the charge. A refusal changes nothing, so the player keeps both
    // money and level.
    if (!Inventory().LevelUp(_upgradeData)) {
        SRLog::LogError("The inventory did not level up; nothing is charged.");
        Close();
        return;
    }
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_inventory_expend);
    // Charges the price from the snapshot, which the level-up did not touch; fetching it anew here
    // would give the following level's price.
    PurchaseUpgrade();
    // The module's signal already renews the grid and the fill, but not the gray mark of the
    // capacity button, which this callback sets.
    _onLevelUp();
    Close();
}

// Without user data the answer is no, which sends the click to the shop.
bool PopupInventoryExpend::IsPurchasable() const {
    if (!_upgradeData) return false;
    const auto user = Global::DataMgr().CurUserData();
    if (!user) return false;
    // Exactly the price is enough, and a free level needs no money at all.
    return (_upgradeData->IsJewel ? user->Diamond : user->Coin) >= _upgradeData->UpgradePrice;
}

void PopupInventoryExpend::ShowShop() {
    CurrencyShortage* shortage = ServiceSlot<CurrencyShortage>::Get();
    if (!shortage) return;
    if (_upgradeData && _upgradeData->IsJewel) {
        // The purchase info is copied, changed in one field and written back, so its other fields
        // survive. This happens before the shop opens, so the origin is already recorded by then.
        AppEventUtil::PurchaseInfo info = AppEventUtil::purchaseInfo;
        info.where = Purchases::PurchaseWHERE::SPECIALGOODS;
        AppEventUtil::purchaseInfo = info;
        shortage->OpenDiamondShop(/*inMainCamp=*/true);
        AppEventUtil::AddMoveToDiamondShopDueToShortageCount();
    } else {
        shortage->OpenCoinShop();
    }
}

// Does not check the balance itself; the click handler has done so in the same currency.
void PopupInventoryExpend::PurchaseUpgrade() {
    if (!_upgradeData) return;
    if (_upgradeData->IsJewel) {
        Wallet::SpendDiamonds(_upgradeData->UpgradePrice, DiamondSpent::WHERE::Inventory, 0, "Inventory");
    } else {
        Wallet::SpendCoins(_upgradeData->UpgradePrice, "Inventory");
    }
}

void PopupInventoryRetrieve::Bind() {
    _closeButton = Require<Button>("retrieveClose");
    _retrieveButton = Require<Button>("retrieveButton");
    _itemImage = Require<Image>("itemImage");
    _textName = Require<LocalizationText>("textName");
    _itemCountText = Require<Label>("itemCount");
    _increaseButton = Require<HoldButton>("increase");
    _increaseGray = Require("increaseGray");
    _decreaseButton = Require<HoldButton>("decrease");
    _decreaseGray = Require("decreaseGray");
}

void PopupInventoryRetrieve::Initialize() {
    _closeButton->OnClick.Add(this, &PopupInventoryRetrieve::OnClickClose);
    _retrieveButton->OnClick.Add(this, &PopupInventoryRetrieve::OnClickRetrieve);
    _increaseButton->OnStep.Add(this, &PopupInventoryRetrieve::OnClickIncrease);
    _decreaseButton->OnStep.Add(this, &PopupInventoryRetrieve::OnClickDecrease);
    // Each change of the count updates the gray marks through this subscription. The number on the
    // label is not part of it, so every method that changes the count writes the label too.
    CurrentCount.Subscribe(this, &PopupInventoryRetrieve::CheckControlButtons);
}

// Harvesting is switched off while the panel is active and on again in OnDisable, so the two must
// stay a pair. Both ask first whether the camp engine is up, as the panel can change state without
// it.
void PopupInventoryRetrieve::OnEnable() {
    if (CampEngine::IsInited()) CampEngine::Mod_CreatureMgr().SetHarvest(false);
}

void PopupInventoryRetrieve::OnDisable() {
    if (CampEngine::IsInited()) CampEngine::Mod_CreatureMgr().SetHarvest(true);
    _increaseButton->StopRepeat();
    _decreaseButton->StopRepeat();
}

void PopupInventoryRetrieve::Show(InventoryCellData cellData) {
    _cellData = cellData;
    IconManager::Instance().SetIconIntoImage(*_itemImage, cellData.ObjectId, 130.0f, 130.0f);
    if (const auto spec = Global::SpecMgr().TryGetObjectSpec(cellData.ObjectId)) {
        _textName->SetStringID(spec->StrIdObjName);
    }
    // Needs the kind stored above, and runs before the panel appears so that the previous kind's
    // number is not seen.
    CalculateAvailableCount();
    Object().SetActive(true);
}

void PopupInventoryRetrieve::Close() {
    Object().SetActive(false);
}

void PopupInventoryRetrieve::CalculateAvailableCount() {
    if (!_cellData) {
        _itemCountText->SetText("0");
        _increaseGray->SetActive(true);
        _decreaseGray->SetActive(true);
        return;
    }
    const int empty = Inventory().GetEmptyCellCount();
    _availableMaxCount = Inventory().GetAvailableCount(*_cellData);
    // Starts at the most that can come back: 7 stored and 4 free cells give 4. The notification is
    // forced because the count can match the last one while the limit differs. If the player went
    // from 3 down to 2 and then opens a kind with only 2 stored, the increase button must still
    // turn gray. The limit is set first, since the listener reads it.
    CurrentCount.SetValueAndForceNotify(std::min(empty, _availableMaxCount));
    _itemCountText->SetText(std::to_string(CurrentCount.Value()));
}

// Reaching the stored amount ends the repeat quietly, while a lack of cells is explained to the
// player. Free cells are counted anew at each step, because the board can change while the panel
// is open.
void PopupInventoryRetrieve::OnClickIncrease() {
    const int count = CurrentCount.Value();
    if (count >= _availableMaxCount) return _increaseButton->StopRepeat();
    if (Inventory().GetEmptyCellCount() < count + 1) {
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
        ToastMessage::Show(ToastMessageType::NotEnoughCell_UI, At(*_increaseButton), true);
        return;
    }
    Global::SoundMgr().PlayTap();
    CurrentCount.SetValue(count + 1);
    _itemCountText->SetText(std::to_string(CurrentCount.Value()));
}

// Stops at 1, and a count of 0 stays 0.
void PopupInventoryRetrieve::OnClickDecrease() {
    const int count = CurrentCount.Value();
    if (count <= 1) return _decreaseButton->StopRepeat();
    Global::SoundMgr().PlayTap();
    CurrentCount.SetValue(count - 1);
    _itemCountText->SetText(std::to_string(CurrentCount.Value()));
}

// Either limit grays the increase button: at 3 chosen, 5 stored and 3 free cells, a fourth has no
// room. The marks are only a look; the step handlers test the limits themselves.
void PopupInventoryRetrieve::CheckControlButtons(int count) {
    const bool noMore = _availableMaxCount < count + 1 || Inventory().GetEmptyCellCount() < count + 1;
    _increaseGray->SetActive(noMore);
    _decreaseGray->SetActive(count < 2);
}

void PopupInventoryRetrieve::OnClickRetrieve() {
    if (!NetworkManager::Instance().IsNetworkOn()) {
        ToastMessage::Show(ToastMessageType::DisConnectionInternet, At(*_retrieveButton), true);
        return;
    }
    // A count of 0 retrieves nothing and merely closes the panel. Otherwise the module drops the
    // objects over the following frames, and its signal updates the grid after this panel is gone.
    const int count = std::min(_availableMaxCount, CurrentCount.Value());
    if (count > 0 && _cellData) {
        Inventory().RetrieveObject(_cellData->ObjectId, count);
    } else {
        Global::SoundMgr().PlayTap();
    }
    Close();
}
