/*
 * Frames a web page with a title, works out the screen area for the page, and takes the page down
 * when the popup hides.
 */
#include "ui/popups/PopupWebView.h"

#include "core/Global.h"
#include "core/language/LocalizationText.h"
#include "core/services/WebViewManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Canvas.h"

REGISTER_COMPONENT(PopupWebView);

void PopupWebView::Bind() {
    _webviewRect = Require<Widget>("webviewRect");
    _textTitle = Require("ribbon")->GetComponentInChildren<LocalizationText>(Search::All);
}

void PopupWebView::SetTitleText(int titleStringID) {
    _textTitle->SetStringID(titleStringID);
}

Rect PopupWebView::WebviewRect() const {
    const Handle<Canvas> canvas = Object().GetComponentInParents<Canvas>();
    const Rect area = _webviewRect->WorldRect();
    // Each corner is converted alone, and one that the canvas can't convert keeps its world
    // position.
    return {canvas->ToScreen(area.min).value_or(area.min), canvas->ToScreen(area.max).value_or(area.max)};
}

void PopupWebView::Hide() {
    AbstractPopup::Hide();
    // `Find` may give null, and then only the popup itself is hidden.
    if (WebViewManager* manager = Global::Find<WebViewManager>()) manager->HideWebView();
}
