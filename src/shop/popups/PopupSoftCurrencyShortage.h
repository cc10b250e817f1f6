#pragma once

#include "base/Callback.h"
#include "data/specs/CurrencyType.h"
#include "ui/popups/AbstractPopup.h"

class Label;

/// Tells the player that they lack coins, pearls or diamonds: one window per currency, with the balance.
class PopupSoftCurrencyShortage : public AbstractPopup {
public:
    /// Forces the popup up with the window of the currency that is lacking; nothing for another currency.
    static void Open(eCurrencyType lacking, Callback<> onClose = {});

    // Each keeps `onClose`, which runs once the popup is closed. The caller has forced the popup up.
    void ShowCoin(Callback<> onClose);
    void ShowPearl(Callback<> onClose);
    void ShowDiamond(Callback<> onClose);
    void CloseAllWindow();
    void OnButtonClose();

    int Mode() const { return _mode; }
    /// The back key closes it as its close button does.
    void AndroidBackButton() override { OnButtonClose(); }

private:
    void Bind() override;
    void ShowWindow(int mode, Callback<> onClose, const Handle<SceneObject>& window, const Handle<Label>& amount,
                    int count);

    /// 1 coin, 2 pearl, 3 diamond.
    int _mode = 0;
    Handle<SceneObject> _windowCoin, _windowPearl, _windowDiamond;
    Handle<Label> _textCoin, _textPearl, _textDiamond;
    Callback<> _onClose;
};
