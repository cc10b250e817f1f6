#pragma once

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

enum class E_ADMobFailureCause;

/// Asks whether to watch an advertisement for a new line-up of the daily store.
class PopupRefreshDailyStore final : public AbstractPopup {
public:
    /// Runs after the advertisement has been watched.
    void SetInfo(Callback<> callback) { _callback = std::move(callback); }
    void OnButtonClose();
    void OnButtonCancel();
    void OnButtonRefreshDailyStore();
    void OnComplateRewarded();
    void OnCancelRewarded();
    void OnFailRewarded(E_ADMobFailureCause cause);

private:
    void CorvantaAwake() override;

    Callback<> _callback;
};
