/*
 * Shows the player which currency is short, together with the balance. Open forces the popup up
 * and picks one of three windows through ShowCoin, ShowPearl or ShowDiamond, which all end in
 * ShowWindow. The same popup is also reachable through the CurrencyShortage interface, so code
 * that knows only that interface can use it. The close callback is held until OnButtonClose runs
 * it.
 */
#include "shop/popups/PopupSoftCurrencyShortage.h"

#include <utility>

#include "base/text/Text.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "shop/popups/PopupMainShop.h"
#include "ui/popups/CurrencyShortage.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupSoftCurrencyShortage);

namespace {

/// With thousands separators and no decimals: 12,345.
std::string Grouped(int value) {
    // The sign is set aside and put back at the end, so it never counts as a digit: -123456
    // becomes "-123,456" and not "-,123,456".
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right, so an inserted comma does not shift the places still to come. For
    // 1234567 the commas go in at 4 and then at 1, giving "1,234,567"; three digits or fewer get
    // none.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

Handle<PopupSoftCurrencyShortage> ForceShow() {
    return PopupManager::Instance().ForceShow<PopupSoftCurrencyShortage>(E_Resource::PopupSoftCurrencyShortage);
}

/// The popup, for the floors below the shop.
class Shortage final : public CurrencyShortage {
public:
    void ShowCoin(Callback<> onClose) override {
        PopupSoftCurrencyShortage::Open(eCurrencyType::COIN, std::move(onClose));
    }
    void ShowPearl(Callback<> onClose) override {
        PopupSoftCurrencyShortage::Open(eCurrencyType::PEARL, std::move(onClose));
    }
    void ShowDiamond(Callback<> onClose) override {
        PopupSoftCurrencyShortage::Open(eCurrencyType::GEM_STONE, std::move(onClose));
    }
    void OpenDiamondShop(bool inMainCamp) override {
        PopupMainShop::Open(PopupMainShop::E_ShopType::DIAMONDSHOP,
                            inMainCamp ? PopupMainShop::E_From::ETC : PopupMainShop::E_From::DIAMONDBAR);
    }
    void OpenCoinShop() override {
        PopupMainShop::Open(PopupMainShop::E_ShopType::CHEST_COIN, PopupMainShop::E_From::ETC);
    }
};

Shortage shortage;
// Must stay below the object it refers to: globals in one source file are initialized in the order
// of their definition.
const ServiceSlot<CurrencyShortage>::Binding binding{shortage};

}  // namespace

void PopupSoftCurrencyShortage::Open(eCurrencyType lacking, Callback<> onClose) {
    // Another currency is turned away before the popup is forced up, since it would have no window
    // to show. Its onClose is dropped without being run.
    if (lacking != eCurrencyType::COIN && lacking != eCurrencyType::PEARL && lacking != eCurrencyType::GEM_STONE)
        return;
    const auto popup = ForceShow();
    if (!popup) return;
    if (lacking == eCurrencyType::COIN) return popup->ShowCoin(std::move(onClose));
    if (lacking == eCurrencyType::PEARL) return popup->ShowPearl(std::move(onClose));
    popup->ShowDiamond(std::move(onClose));
}

void PopupSoftCurrencyShortage::Bind() {
    _windowCoin = Require<SceneObject>("windowCoin");
    _windowPearl = Require<SceneObject>("windowPearl");
    _windowDiamond = Require<SceneObject>("windowDiamond");
    _textCoin = Require<Label>("windowCoin/balance/amount");
    _textPearl = Require<Label>("windowPearl/balance/amount");
    _textDiamond = Require<Label>("windowDiamond/balance/amount");
    BindButtons("close", &PopupSoftCurrencyShortage::OnButtonClose);
    BindButtons("buttonConfirm", &PopupSoftCurrencyShortage::OnButtonClose);
}

void PopupSoftCurrencyShortage::CloseAllWindow() {
    for (const auto& window : {_windowCoin, _windowPearl, _windowDiamond}) window->SetActive(false);
}

// The shared last step of the three Show methods. It replaces any callback still held from an
// earlier call, and that one is not run.
void PopupSoftCurrencyShortage::ShowWindow(int mode, Callback<> onClose, const Handle<SceneObject>& window,
                                           const Handle<Label>& amount, int count) {
    _onClose = std::move(onClose);
    _mode = mode;
    // The popup may still have another window active, for example coins when pearls are now
    // lacking, so all three go off before one goes on.
    CloseAllWindow();
    window->SetActive(true);
    amount->SetText(Grouped(count));
}

void PopupSoftCurrencyShortage::ShowCoin(Callback<> onClose) {
    const auto user = Global::DataMgr().CurUserData();
    // Without user data the balance reads 0; the pearl and diamond versions do the same.
    ShowWindow(1, std::move(onClose), _windowCoin, _textCoin, user ? user->Coin : 0);
}

void PopupSoftCurrencyShortage::ShowPearl(Callback<> onClose) {
    const auto user = Global::DataMgr().CurUserData();
    ShowWindow(2, std::move(onClose), _windowPearl, _textPearl, user ? user->Pearl : 0);
}

void PopupSoftCurrencyShortage::ShowDiamond(Callback<> onClose) {
    const auto user = Global::DataMgr().CurUserData();
    ShowWindow(3, std::move(onClose), _windowDiamond, _textDiamond, user ? user->Diamond : 0);
}

void PopupSoftCurrencyShortage::OnButtonClose() {
    Global::SoundMgr().PlayTap();
    Hide();
    // The member is emptied before the callback runs, so a callback that opens this popup again
    // can store a new one without losing it.
    std::exchange(_onClose, {})();
}
