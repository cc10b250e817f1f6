#pragma once

#include "ui/popups/AbstractPopup.h"

class LocalizationText;
class Widget;

/// A titled frame for the platform's web view, which `WebViewManager` lays over it.
class PopupWebView : public AbstractPopup {
public:
    void SetTitleText(int titleStringID);
    /// The area that the page is to cover, in screen points.
    Rect WebviewRect() const;

    void Hide() override;

private:
    void Bind() override;

    Handle<Widget> _webviewRect;
    Handle<LocalizationText> _textTitle;
};
