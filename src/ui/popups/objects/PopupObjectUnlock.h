#pragma once

#include <memory>
#include <vector>

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

class CampObjectBase;
class Image;
class Label;
class LocalizationText;
struct ChestSpec;

/// What both chest popups share: the chest's picture, its price in one currency, and the buy button that takes it.
class ChestUnlockPopupBase : public AbstractPopup {
public:
    /// The price has been paid when `OnSuccess` runs; close runs `OnFail`.
    void SetObject(CampObjectBase& object, std::shared_ptr<ChestSpec> chestspec, Callback<> onSuccess,
                   Callback<> onFail);

    /// Entry i of the currency pictures stands for `eCurrencyType` i.
    int ShownCurrencyIcon() const;
    std::string PriceText() const;

protected:
    void Bind() override;
    /// What the kind shows besides.
    virtual void Fill(const CampObjectBase& object, const ChestSpec& chest) = 0;

private:
    void OnBuy();
    void OnClose();

    Handle<Image> _icon;
    Handle<Label> _price;
    std::vector<Handle<SceneObject>> _currencyIcons;
    int _chestID = 0;
    std::shared_ptr<ChestSpec> _chestSpec;
    Callback<> _succesCallback;
    Callback<> _failCallback;
};

/// Unlocks a locked chest at once, for its price.
class PopupObjectUnlock final : public ChestUnlockPopupBase {
private:
    void Bind() override;
    void Fill(const CampObjectBase& object, const ChestSpec& chest) override;

    Handle<LocalizationText> _additionalDescription;
    std::vector<Handle<SceneObject>> _descriptionLines;
};

/// Unlocks a paid chest of the event camp, and shows what it may hold.
class PopupObjectUnlock_Event_PaidChest final : public ChestUnlockPopupBase {
public:
    struct Bonus {
        int objectID = 0;
        int count = 0;
    };
    /// The distinct contents of the chest's die, each with the number of its faces, as many as there are slots.
    static std::vector<Bonus> CountBonuses(const ChestSpec& chest, size_t slots);

private:
    void Bind() override;
    void Fill(const CampObjectBase& object, const ChestSpec& chest) override;

    Handle<LocalizationText> _description;
    std::vector<Handle<SceneObject>> _bonusSlots;
};
