/*
 * Creates and destroys the views of one client from a config that is loaded once, in the
 * constructor. CreateUI and OpenDebugger do nothing without that config, and Dispose drops it, so
 * no view can be made afterwards. The address and the key outlive Dispose.
 */
#include "platform_sdk/promotion/resources/CrossPromotionDataController.h"

#include "engine/scene/SceneObject.h"

namespace Velmora::CrossPromotion {

CrossPromotionDataController::CrossPromotionDataController(std::string adKey, bool debugMode)
    : _url(debugMode ? CrossPromotionConfig::DevUrl() : CrossPromotionConfig::LiveUrl()),
      _adKey(std::move(adKey)),
      _config(CrossPromotionConfig::Load()) {}

CrossPromotionDataController::~CrossPromotionDataController() {
    Dispose();
}

void CrossPromotionDataController::CreateUI(ICrossPromotionController& crossPromotionController,
                                            ICrossPromotionAnalytics& crossPromotionAnalytics) {
    if (!_config) return;
    // The old view goes first and its handle is cleared, so GetUI returns null, not the former
    // view, when no new one can be made below.
    if (ICrossPromotionUI* old = _crossPromotionUI.Get()) old->Object().Destroy();
    _crossPromotionUI = nullptr;
    SceneObject* root = _config->InstantiateUI();
    if (!root) return;
    _crossPromotionUI = root->GetComponent<ICrossPromotionUI>();
    if (ICrossPromotionUI* ui = _crossPromotionUI.Get())
        ui->Initialize(crossPromotionController, crossPromotionAnalytics, _config);
    CrossPromotionConfig::KeepAcrossLoads(*root);
}

void CrossPromotionDataController::OpenDebugger(const std::string& devKey, const std::string& liveKey) {
    if (!_config) return;
    // The keys of this call are not used when the debugger already exists; it keeps those it was
    // initialized with.
    if (SceneObject* debugger = _debuggerUI.Get()) {
        debugger->SetActive(true);
        return;
    }
    SceneObject* root = _config->InstantiateDebuggerUI();
    if (!root) return;
    _debuggerUI = root;
    if (const Handle<ICrossPromotionDebugView> view = root->GetComponentInChildren<ICrossPromotionDebugView>()) {
        view->Initialize(devKey, liveKey, true);
    }
    CrossPromotionConfig::KeepAcrossLoads(*root);
}

// May run more than once, as the destructor calls it again: the handles are cleared after the
// first run, so nothing is destroyed twice.
void CrossPromotionDataController::Dispose() {
    _config = nullptr;
    if (ICrossPromotionUI* ui = _crossPromotionUI.Get()) ui->Object().Destroy();
    _crossPromotionUI = nullptr;
    if (SceneObject* debugger = _debuggerUI.Get()) debugger->Destroy();
    _debuggerUI = nullptr;
}

}  // namespace Velmora::CrossPromotion
