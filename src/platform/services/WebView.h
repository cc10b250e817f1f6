#pragma once

#include <map>
#include <string>

#include "base/Callback.h"
#include "base/Geometry.h"

struct WebPage {
    using Message = std::map<std::string, std::string>;

    /// An address, or the page itself when `isHtml`.
    std::string source;
    bool isHtml = false;
    Rect screenArea;
    bool allowsNavigation = false;
    Callback<const Message&> onMessage;
    Callback<const Message&> onLoaded;
};

/// Shows a web page inside the game's window; installed through `Ambient`.
class WebView {
public:
    virtual ~WebView() = default;

    virtual bool IsSupported() const = 0;
    virtual void Show(WebPage page) = 0;
    virtual void Hide() = 0;
};

/// The form for a platform that has none, as the desktop.
class NoWebView : public WebView {
public:
    bool IsSupported() const override { return false; }
    void Show(WebPage) override {}
    void Hide() override {}
};
