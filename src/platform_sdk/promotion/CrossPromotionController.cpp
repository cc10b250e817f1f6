/*
 * Opens the session with the promotion server and routes each command to the placement controller
 * of its ad type. The session's answer brings the ratios, which are kept here and handed to a
 * placement at each `Show`. Loading does not wait for the session, but a show without ratios falls
 * back. Results leave through the container's events rather than as return values.
 */
#include "platform_sdk/promotion/CrossPromotionController.h"

#include "platform_sdk/identity/UserInformation.h"
#include "platform_sdk/promotion/PlacementControllers.h"
#include "platform_sdk/promotion/util/CrossPromotionLog.h"

namespace Velmora::CrossPromotion {

// The address and key are copied here, so the session keeps using these values for the life of the
// controller.
CrossPromotionController::CrossPromotionController(const InitializationContainer& container)
    : _container(container), _url(container.DataController->GetUrl()), _adKey(container.DataController->GetAdKey()) {
    // Files of an earlier run are never trusted: every client starts with an empty cache folder.
    _container.Resources->ClearAllResources();
    // This entry must exist: `ControllerFor` falls back to it and dereferences the result without
    // a check.
    _adControllers.emplace(AdType::None, std::make_unique<CrossPromotionDefaultController>());
    _adControllers.emplace(AdType::Banner, std::make_unique<CrossPromotionBannerController>(container));
    _adControllers.emplace(AdType::Interstitial, std::make_unique<CrossPromotionInterstitialController>(container));
    _adControllers.emplace(AdType::Reward, std::make_unique<CrossPromotionRewardController>(container));
}

bool CrossPromotionController::IsInitialized() const {
    // Both are needed: without a config this stays false even when ratios have arrived.
    return _container.Config && _ratio;
}

void CrossPromotionController::Initialize() {
    if (IsInitialized()) {
        if (CrossPromotionLogHandler::DebugLog)
            CrossPromotionLog::Error("[VCrossPromotion.Controller] Already initialized");
        return;
    }
    SendSessionProtocol();
}

void CrossPromotionController::SendSessionProtocol() {
    // While a session request is under way, another `Initialize` leaves it running and sends
    // nothing.
    if (_sessionProtocol && _sessionProtocol->IsSending()) return;
    const int timeOut = _container.Config ? _container.Config->NetworkTimeOut() : 0;
    _sessionProtocol = _container.Networks->SendSessionProtocol(
        _url, _adKey, _container.UserInformation->UserId(), timeOut,
        {this, &CrossPromotionController::OnSessionSuccess}, {this, &CrossPromotionController::OnSessionError});
}

void CrossPromotionController::OnSessionSuccess(const CrossPromotion::AdPlacementRatio& ratio) {
    // Stored before the event, so listeners already see the new ratios.
    _ratio = ratio;
    _container.InternalCallbacks->OnInitializedEvent().Emit();
}

void CrossPromotionController::OnSessionError(AdErrorType errorType, const std::string& message) {
    // The ratios are left as they were, and a later `Initialize` can try again.
    _container.InternalCallbacks->OnInitializeFailedEvent().Emit(ErrorInfo{errorType, message});
}

ICrossPromotionAdController& CrossPromotionController::ControllerFor(AdType adType) const {
    // A type without a controller of its own is served by the one for `None`, which shows nothing.
    const auto found = _adControllers.find(adType);
    return *(found != _adControllers.end() ? found : _adControllers.find(AdType::None))->second;
}

void CrossPromotionController::Load(AdType adType) {
    ControllerFor(adType).Load();
}

bool CrossPromotionController::IsLoaded(AdType adType) const {
    return ControllerFor(adType).IsLoaded();
}

void CrossPromotionController::Show(AdType adType) {
    ControllerFor(adType).Show(_ratio);
}

bool CrossPromotionController::IsShowing(AdType adType) const {
    return ControllerFor(adType).IsShowing();
}

void CrossPromotionController::Close(AdType adType) {
    ControllerFor(adType).Close();
}

}  // namespace Velmora::CrossPromotion
