#pragma once

#include "core/ServiceSlot.h"
#include "core/popups/Popups.h"
#include "core/popups/SystemNotices.h"
#include "core/popups/WebViewFrame.h"
#include "net/RequestCover.h"

/// Serves the floors beneath the popups: it shows, finds and hides them through `PopupManager`, which it makes on
/// first use as a direct call would. The application binds it at start-up, for as long as it runs.
class PopupServices final : public Popups, public SystemNotices, public WebViewFrame, public RequestCover {
public:
    PopupServices() = default;
    PopupServices(const PopupServices&) = delete;
    PopupServices& operator=(const PopupServices&) = delete;
    ~PopupServices() override = default;

    void Show(E_Resource id) override;
    void Hide(E_Resource id) override;
    bool IsShow(E_Resource id) const override;
    bool IsShowingPopup() const override;
    std::optional<E_Resource> TopPopup() const override;
    bool IsHoldingTheBoard() const override;

    Handle<Component> Open(E_SYSTEMNOTICE_TYPE type, Callback<> closeCallback) override;
    void SetSubType(const Handle<Component>& notice, E_SYSTEMNOTICE_USERDATAERROR_TYPE subtype,
                    std::string reason) override;
    void Hide(const Handle<Component>& notice) override;

    Rect Open(int titleStringID) override;
    void Close() override;

    Handle<Component> Show(NetworkManager::E_Network request, float iconDelaySeconds) override;
    void Hide(const Handle<Component>& cover, NetworkManager::E_Network request) override;

private:
    ServiceSlot<Popups>::Binding _popups{*this};
    ServiceSlot<SystemNotices>::Binding _notices{*this};
    ServiceSlot<WebViewFrame>::Binding _webViewFrame{*this};
    ServiceSlot<RequestCover>::Binding _requestCover{*this};
};
