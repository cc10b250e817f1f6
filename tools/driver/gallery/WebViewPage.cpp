/*
 * Registers one page, which shows the web view's popup with a sample title and sets nothing else.
 */
#include "driver/Gallery.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWebView.h"

namespace {

constexpr int SampleTitleId = 611906;

void ShowFrame() {
    PopupManager::Instance().Show<PopupWebView>(E_Resource::PopupWebView)->SetTitleText(SampleTitleId);
}

const Register<GalleryPage> Page("PopupWebView", Gallery::Staged(ShowFrame));

}  // namespace
