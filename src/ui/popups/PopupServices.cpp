/*
 * Passes calls made through four service interfaces on to the popup manager, the system notice,
 * the web view popup and the request cover. Notices and covers go out as plain Component handles,
 * and later calls cast them back to their real type.
 */
#include "ui/popups/PopupServices.h"

#include <algorithm>

#include "ui/popups/CoverManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"
#include "ui/popups/PopupWebView.h"

void PopupServices::Show(E_Resource id) {
    PopupManager::Instance().Show(id);
}

void PopupServices::Hide(E_Resource id) {
    PopupManager::Instance().Hide(id);
}

bool PopupServices::IsShow(E_Resource id) const {
    return PopupManager::Instance().IsShow(id);
}

bool PopupServices::IsShowingPopup() const {
    return PopupManager::Instance().IsShowingPopup();
}

// Empty when no popup is current, so callers need no special resource id for that case.
std::optional<E_Resource> PopupServices::TopPopup() const {
    const Handle<AbstractPopup> top = PopupManager::Instance().CurrentPopup();
    return top ? std::optional(top->Resource()) : std::nullopt;
}

// One showing popup that blocks taps is enough. With no popups showing the answer is false.
bool PopupServices::IsHoldingTheBoard() const {
    return std::ranges::any_of(PopupManager::Instance().GetShowingPopupList(),
                               [](const Handle<AbstractPopup>& popup) { return !popup->LetsTapsThrough(); });
}

Handle<Component> PopupServices::Open(E_SYSTEMNOTICE_TYPE type, Callback<> closeCallback) {
    return PopupSystemNotice::Open(type, std::move(closeCallback));
}

// The notice must be a handle that Open gave for a notice type, as the cast result is used
// directly.
void PopupServices::SetSubType(const Handle<Component>& notice, E_SYSTEMNOTICE_USERDATAERROR_TYPE subtype,
                               std::string reason) {
    notice.As<PopupSystemNotice>()->SetSubType(subtype, std::move(reason));
}

// Goes through the notice's own Hide, so the close callback passed to Open runs here too.
void PopupServices::Hide(const Handle<Component>& notice) {
    notice.As<PopupSystemNotice>()->Hide();
}

Rect PopupServices::Open(int titleStringID) {
    const Handle<PopupWebView> popup = PopupManager::Instance().Show<PopupWebView>(E_Resource::PopupWebView);
    popup->SetTitleText(titleStringID);
    return popup->WebviewRect();
}

void PopupServices::Close() {
    // Asks for the registered manager, not Instance, so that closing does not create a manager
    // merely to find nothing to hide.
    const Handle<PopupManager> popups = PopupManager::Registered();
    if (popups && popups->IsShow(E_Resource::PopupWebView)) popups->Hide(E_Resource::PopupWebView);
}

Handle<Component> PopupServices::Show(NetworkManager::E_Network request, float iconDelaySeconds) {
    CoverManager& cover = CoverManager::Instance();
    // Two steps for the same request: the cover goes up at once with the flag off, and the delayed
    // call asks for it with the flag on after iconDelaySeconds.
    cover.ShowImmediately(request, false);
    cover.ShowDelay(request, true, iconDelaySeconds);
    return &cover;
}

void PopupServices::Hide(const Handle<Component>& cover, NetworkManager::E_Network request) {
    cover.As<CoverManager>()->Hide(request);
}
