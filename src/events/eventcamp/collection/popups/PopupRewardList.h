#pragma once

#include <utility>
#include <vector>

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

class LocalizationText;
class RewardElement;

/// The list of rewards that the card collection pays: a row of rewards and an OK. What it pays is paid on any way of
/// closing, the back key too, and a list that is opened again over an unpaid one pays that one first.
class PopupRewardList : public AbstractPopup {
public:
    using Rewards = std::vector<std::pair<int, int>>;

    void Open(int titleStringKey, const Rewards& rewards, Callback<> onOk);
    void Show() override;
    void Hide() override;
    void HideImmediately() override;

private:
    void Bind() override;
    void Build(const Rewards& rewards);
    void OnClickOk();
    void PayOnce();

    Handle<LocalizationText> _txtTitle;
    std::vector<Handle<RewardElement>> _slots;
    std::vector<Handle<RewardElement>> _extra;
    Callback<> _onOk;
};
