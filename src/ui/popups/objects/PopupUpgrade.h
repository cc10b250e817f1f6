#pragma once

#include <memory>
#include <vector>

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

class Image;
class Label;
struct ObjectSpec;
struct ObjectUpgradeSpec;

/// Upgrades an object into the next one for a price, and shows what the upgraded object makes.
class PopupUpgrade final : public AbstractPopup {
public:
    void SetInfo(int objectID, Callback<> _succesCallback, Callback<> _failCallback);

    /// Entry i of the currency pictures stands for `eCurrencyType` i + 1.
    int ShownCurrencyIcon() const;

private:
    struct Row {
        Handle<SceneObject> root;
        Handle<Image> icon;
        Handle<Label> count;
        Handle<Label> name;
        Handle<Label> level;
    };

    void Bind() override;
    void FillRows(int resultID);
    void OnBuy();
    void OnClose();

    Handle<Image> _iconBefore;
    Handle<Image> _iconAfter;
    Handle<Label> _levelBefore;
    Handle<Label> _levelAfter;
    Handle<Label> _nameBefore;
    Handle<Label> _nameAfter;
    Handle<Label> _price;
    std::vector<Handle<SceneObject>> _currencyIcons;
    std::vector<Row> _rows;
    int _objectID = 0;
    std::shared_ptr<ObjectUpgradeSpec> _upgradeSpec;
    std::shared_ptr<ObjectSpec> _beforeSpec;
    Callback<> _succesCallback;
    Callback<> _failCallback;
};
