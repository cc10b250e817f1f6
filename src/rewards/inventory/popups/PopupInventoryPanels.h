#pragma once

#include <optional>

#include "base/Callback.h"
#include "base/Signal.h"
#include "engine/streams/Subject.h"
#include "engine/widgets/controls/Control.h"
#include "rewards/inventory/ModuleInventory.h"

class Image;
class Label;
class LocalizationText;

class Button;

/// A button that steps once when pressed and then keeps stepping while it is held.
class HoldButton final : public Control {
public:
    float InitialDelay = 0.3f;
    float RepeatRate = 0.1f;

    /// Each step of a press.
    Signal<> OnStep;
    /// Ends the repeats of the current press.
    void StopRepeat() { _held = false; }

private:
    void HandlePress() override;
    void Update() override;
    void OnDisable() override;

    bool _held = false;
    float _heldFor = 0;
    float _nextStepAt = 0;
};

/// The panel of the inventory's window that buys the next level of room, with coins or with diamonds.
class PopupInventoryExpend final : public Component {
public:
    void Initialize(Callback<> onLevelUp, Callback<> onClose);
    void Show(bool isForceOpen);
    void Close();
    void OnClickClose();
    void OnClickUpgrade();
    /// The balance is at least the price.
    bool IsPurchasable() const;
    void ShowShop();
    void PurchaseUpgrade();

    bool IsForceOpen() const { return _isForceOpen; }

private:
    void Bind() override;
    void RefreshCost();
    void RefreshExpendText();

    Handle<SceneObject> _jewel;
    Handle<SceneObject> _coin;
    Handle<Label> _textCurrentCapacity;
    Handle<Label> _textNextCapacity;
    Handle<Button> _closeButton;
    Handle<Button> _upgradeButton;
    Handle<Label> _priceText;
    std::optional<InventoryUpgradeData> _upgradeData;
    Callback<> _onLevelUp;
    Callback<> _onClose;
    bool _isForceOpen = false;
};

/// The panel of the inventory's window that takes a chosen number of one stored kind back onto the board.
class PopupInventoryRetrieve final : public Component {
public:
    void Initialize();
    void Show(InventoryCellData cellData);
    void Close();
    void OnClickClose() { Close(); }
    void OnClickIncrease();
    void OnClickDecrease();
    void OnClickRetrieve();

    /// The number chosen.
    ReactiveValue<int> CurrentCount{0};

private:
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;
    void CalculateAvailableCount();
    void CheckControlButtons(int count);

    Handle<Button> _closeButton;
    Handle<Button> _retrieveButton;
    Handle<Image> _itemImage;
    Handle<LocalizationText> _textName;
    Handle<Label> _itemCountText;
    Handle<HoldButton> _increaseButton;
    Handle<SceneObject> _increaseGray;
    Handle<HoldButton> _decreaseButton;
    Handle<SceneObject> _decreaseGray;
    std::optional<InventoryCellData> _cellData;
    int _availableMaxCount = 0;
};
