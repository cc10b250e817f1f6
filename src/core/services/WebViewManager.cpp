/*
 * Puts one page at a time into the platform's `WebView`, either in a given area or inside the
 * `WebViewFrame` popup. The four public show methods just fill a `WebPage`, and all of them end in
 * `ShowWebViewInternal`, which checks the conditions, ties the message callback to the life of
 * `_page` and shows the page. `ReleaseWebview` undoes all this, and also runs when the app is
 * destroyed.
 */
#include "core/services/WebViewManager.h"

#include "base/Ambient.h"
#include "base/Log.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/popups/WebViewFrame.h"
#include "core/services/NetReachability.h"

using Result = WebViewManager::Result;

void WebViewManager::OnAppDestroy() {
    ReleaseWebview();
    GlobalModuleBase::OnAppDestroy();
}

Result WebViewManager::ShowWebView(std::string url, MessageCallback messageCallback, Rect refRect, bool allowNavigate) {
    return ShowWebViewInternal({std::move(url), false, refRect, allowNavigate, std::move(messageCallback)});
}

Result WebViewManager::ShowWebView_HTML(std::string html, MessageCallback messageCallback, Rect refRect,
                                        bool allowNavigate) {
    return ShowWebViewInternal({std::move(html), true, refRect, allowNavigate, std::move(messageCallback)});
}

Result WebViewManager::ShowWebViewWithPopup(std::string url, int titleStringID, MessageCallback messageCallback,
                                            bool allowNavigate) {
    return ShowInPopup({std::move(url), false, {}, allowNavigate, std::move(messageCallback)}, titleStringID);
}

Result WebViewManager::ShowWebViewWithPopup_HTML(std::string html, int titleStringID, MessageCallback messageCallback,
                                                 bool allowNavigate) {
    return ShowInPopup({std::move(html), true, {}, allowNavigate, std::move(messageCallback)}, titleStringID);
}

Result WebViewManager::ShowWebViewInternal(WebPage page) {
    // Callers get either the obstacle or `Shown`; `Valid` is an answer of `CheckValid` alone.
    if (const Result obstacle = CheckValid(); obstacle != Result::Valid) return obstacle;
    // This ends the life that the previous page's callback was bound to. It must come before the
    // next line, or the new callback would be cut off with the old one.
    _page.RenewLife();
    page.onMessage = MessageCallback(_page, page.onMessage);
    Ambient<WebView>::Get().Show(std::move(page));
    return Result::Shown;
}

Result WebViewManager::ShowInPopup(WebPage page, int titleStringID) {
    // Checked first, since a popup that waits behind another could not be taken back.
    if (const Result obstacle = CheckValid(); obstacle != Result::Valid) return obstacle;
    // The popup has to be open before the page is shown, because it decides the area that the page
    // fills.
    page.screenArea = ServiceSlot<WebViewFrame>::Require().Open(titleStringID);
    return ShowWebViewInternal(std::move(page));
}

void WebViewManager::ReleaseWebview() {
    // The popup calls back here as it hides.
    if (std::exchange(_isReleasing, true)) return;
    // Messages are cut off before anything is hidden, so none is heard while the view and the
    // popup are closing.
    _page.RenewLife();
    Ambient<WebView>::Get().Hide();
    // A bare page may be shown with no popup about, so a missing frame is accepted here, unlike in
    // `ShowInPopup`.
    if (WebViewFrame* frame = ServiceSlot<WebViewFrame>::Get()) frame->Close();
    // Reset only after `Close`, so that a call made from within it still returns at the top.
    _isReleasing = false;
}

// The network is asked first: a device that is offline and also unsupported reports `Offline`.
Result WebViewManager::CheckValid() const {
    if (!CheckNetVerified()) {
        Log::Info("웹뷰 로드 실패 (인터넷 오프라인상태)");
        return Result::Offline;
    }
    if (!CheckPlatform()) {
        Log::Info("웹뷰 로드 실패 (지원하지 않는 플랫폼)");
        return Result::Unsupported;
    }
    return Result::Valid;
}

// `IsNetOffline` is true until a first connection has been seen, so pages are refused until then.
bool WebViewManager::CheckNetVerified() const {
    return !ServiceSlot<NetReachability>::Require().IsNetOffline();
}

bool WebViewManager::CheckPlatform() const {
    return Ambient<WebView>::Get().IsSupported();
}
