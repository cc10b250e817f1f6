#include "events/eventcamp/collection/popups/PopupRewardList.h"

#include "core/language/LocalizationText.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/eventcamp/collection/popups/RewardElement.h"

REGISTER_COMPONENT(PopupRewardList);

void PopupRewardList::Bind() {
    _txtTitle = Require<LocalizationText>("title");
    _slots = Require("rewards")->GetComponentsInChildren<RewardElement>(Search::All);
    BindButton("btnOk", &PopupRewardList::OnClickOk);
}

void PopupRewardList::Open(int titleStringKey, const Rewards& rewards, Callback<> onOk) {
    // A list opened over one that has not paid yet pays that one first: nothing is dropped unpaid.
    PayOnce();
    _onOk = std::move(onOk);
    _txtTitle->SetStringID(titleStringKey);
    Build(rewards);
    Show();
}

void PopupRewardList::Build(const Rewards& rewards) {
    for (const auto& view : _extra) {
        if (view) view->Object().Destroy();
    }
    _extra.clear();
    for (size_t i = 0; i < _slots.size(); ++i) {
        const bool used = i < rewards.size();
        if (used) _slots[i]->Setup(rewards[i].first, rewards[i].second);
        _slots[i]->SetVisible(used);
    }
    if (_slots.empty()) return;
    const Handle<RewardElement>& last = _slots.back();
    for (size_t i = _slots.size(); i < rewards.size(); ++i) {
        SceneObject& copy = last->Object().Clone(last->Object().Parent());
        const Handle<RewardElement> view = copy.GetComponent<RewardElement>();
        view->Setup(rewards[i].first, rewards[i].second);
        view->SetVisible(true);
        _extra.push_back(view);
    }
}

void PopupRewardList::Show() {
    if (!IsHide()) return;
    // Shown over the board without holding it still.
    ShowState();
    OnShow();
}

void PopupRewardList::Hide() {
    HideImmediately();
}

// Every way out pays, the one that closes all popups at a reconnect too.
void PopupRewardList::HideImmediately() {
    AbstractPopup::HideImmediately();
    PayOnce();
}

void PopupRewardList::OnClickOk() {
    Hide();
}

void PopupRewardList::PayOnce() {
    if (auto pay = std::exchange(_onOk, {})) pay();
}
