/*
 * Shows an upgrade price with a matching currency icon and hands a press on to the popups.
 * SetObjectInfo fills it from the object's spec, and a press passes the stored id and callbacks to
 * ObjectPopups.
 */
#include "board/world/UIUpgrade.h"

#include "board/objects/consume/ObjectPopups.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "data/specs/CurrencyType.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectUpgradeSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"

REGISTER_COMPONENT(UIUpgrade);

void UIUpgrade::Bind() {
    _txtPrice = Require<Label>("txtPrice");
    _btnUpgrade = Optional<Button>("btnUpgrade");
    _goCoin = Require("goCoin");
    _goPearl = Require("goPearl");
    _goGemStone = Require("goGemStone");
    // The button is optional, so a tag without one still shows its price and simply takes no
    // press.
    if (_btnUpgrade) _btnUpgrade->OnClick.Add(this, &UIUpgrade::OnClickUpgrade);
}

void UIUpgrade::OnRecycle() {
    // The largest int stands for no price shown yet.
    displayedValue = std::numeric_limits<int>::max();
    _objectID = 0;
    _spec = nullptr;
    _successCallback = {};
    _failCallback = {};
}

void UIUpgrade::SetObjectInfo(int objectID, Callback<> successCallback, Callback<> failCallback) {
    _objectID = objectID;
    _successCallback = std::move(successCallback);
    _failCallback = std::move(failCallback);
    _spec = Global::SpecMgr().TryGetObjectUpgradeSpec(objectID);
    if (!_spec) return;
    // At most one icon is on, because each tests the same currency; a currency outside these three
    // leaves all of them off.
    _goCoin->SetActive(_spec->UpgradeCurrency == eCurrencyType::COIN);
    _goPearl->SetActive(_spec->UpgradeCurrency == eCurrencyType::PEARL);
    _goGemStone->SetActive(_spec->UpgradeCurrency == eCurrencyType::GEM_STONE);
    UpdatePrice(_spec->UpgradeCost);
}

void UIUpgrade::UpdatePrice(int price) {
    displayedValue = price;
    _txtPrice->SetText(std::to_string(price));
}

void UIUpgrade::OnClickUpgrade() {
    if (ObjectPopups* popups = ServiceSlot<ObjectPopups>::Get()) {
        // The callbacks are not moved out, so a second press still has them.
        popups->OfferUpgrade(_objectID, _successCallback, _failCallback);
    }
}
