#pragma once

#include <string>

#include "core/ModuleBase.h"
#include "platform/services/WebView.h"

class WebViewManagerMono : public ModuleMonoBase {};

/// Shows a web page or an HTML text inside the game, bare or in a popup with a title, where the platform can.
class WebViewManager : public GlobalModuleBase<WebViewManagerMono> {
public:
    enum class Result { Unsupported = -2, Offline = -1, Valid = 0, Shown = 1 };
    /// Hears the messages that the page posts.
    using MessageCallback = Callback<const WebPage::Message&>;

    void OnAppDestroy() override;

    Result ShowWebView(std::string url, MessageCallback messageCallback, Rect refRect, bool allowNavigate);
    Result ShowWebView_HTML(std::string html, MessageCallback messageCallback, Rect refRect, bool allowNavigate);
    Result ShowWebViewWithPopup(std::string url, int titleStringID, MessageCallback messageCallback,
                                bool allowNavigate);
    Result ShowWebViewWithPopup_HTML(std::string html, int titleStringID, MessageCallback messageCallback,
                                     bool allowNavigate);

    void HideWebView() { ReleaseWebview(); }
    /// Closes the page and its popup. No message is heard after this.
    void ReleaseWebview();

    /// Logs what stands in the way.
    Result CheckValid() const;
    /// Anything but plainly offline will do.
    bool CheckNetVerified() const;
    bool CheckPlatform() const;

private:
    Result ShowWebViewInternal(WebPage page);
    Result ShowInPopup(WebPage page, int titleStringID);

    /// Lives as long as the page that is shown.
    Owner _page;
    bool _isReleasing = false;
};
