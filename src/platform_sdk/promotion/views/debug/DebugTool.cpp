/*
 * Runs a separate cross-promotion client for developers and shows what it reports. DebugToolView
 * builds the client and holds one callbacks object that outlives each client, so the pages
 * subscribe to it once and keep hearing events after a reset. Pages and buttons find the tool
 * among their parents and ask it for the current controller each time they need it, because
 * ResetCrossPromotion replaces that object. Bind has to run before Initialize, since building a
 * client also updates the tool's widgets.
 */
#include "platform_sdk/promotion/views/debug/DebugTool.h"

#include "base/Ambient.h"
#include "base/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "platform/Device.h"
#include "platform_sdk/identity/UserInformation.h"
#include "platform_sdk/promotion/CrossPromotionAnalytics.h"
#include "platform_sdk/promotion/CrossPromotionController.h"
#include "platform_sdk/promotion/network/CrossPromotionNetworks.h"
#include "platform_sdk/promotion/resources/CrossPromotionDataController.h"
#include "platform_sdk/promotion/resources/CrossPromotionResources.h"
#include "platform_sdk/promotion/util/CrossPromotionLog.h"

namespace Velmora::CrossPromotion {

// The bases DebugToolAdView and DebugToolAdAction are not registered: they have pure virtual
// methods, so no object of either can be made.
REGISTER_COMPONENT(DebugToolView);
REGISTER_COMPONENT(DebugToolInfoView);
REGISTER_COMPONENT(DebugToolEnvironmentView);
REGISTER_COMPONENT(DebugToolLogView);
REGISTER_COMPONENT(DebugToolBannerView);
REGISTER_COMPONENT(DebugToolInterstitialView);
REGISTER_COMPONENT(DebugToolRewardView);
REGISTER_COMPONENT(DebugToolAdLoadButton);
REGISTER_COMPONENT(DebugToolAdShowButton);
REGISTER_COMPONENT(DebugToolAdCloseButton);
REGISTER_COMPONENT(DebugToolAdViewShowButton);

namespace {

/// The tool that a part belongs to. A page's template on its own has none, and its parts then do nothing.
Handle<DebugToolView> FindTool(const SceneObject& object) {
    return object.GetComponentInParents<DebugToolView>();
}

}  // namespace

// Returns references to this object's own signals, so adding a handler through the result
// subscribes to the real event, and the result must not outlive the callbacks. The order in each
// list must follow the fields of Placement: three of the five signals share one type, so swapping
// them would still compile.
DebugToolCallbacks::Placement DebugToolCallbacks::For(AdType adType) {
    switch (adType) {
        case AdType::Banner:
            return {BannerLoaded, BannerLoadFailed, BannerDisplayFinished, BannerDisplayClosed, BannerFallback};
        case AdType::Interstitial:
            return {InterstitialLoaded, InterstitialLoadFailed, InterstitialDisplayFinished, InterstitialDisplayClosed,
                    InterstitialFallback};
        case AdType::Reward:
            return {RewardLoaded, RewardLoadFailed, RewardDisplayFinished, RewardDisplayClosed, RewardFallback};
        case AdType::None: break;
    }
    // Reached for None and for a number outside the enum. The three pages never get here, as each
    // names a real placement.
    throw std::invalid_argument("The debug tool has no page for that placement");
}

// The information and environment views

void DebugToolInfoView::Bind() {
    _sdkVersion = Require<Label>("sdkVersion");
    _osText = Require<Label>("os");
    _keyText = Require<Label>("key");
}

void DebugToolInfoView::UpdateUI(const std::string& adKey) {
    _sdkVersion->SetText(SdkVersion);
    _osText->SetText(Ambient<Device>::Get().operatingSystem);
    _keyText->SetText(MaskKey(adKey));
}

void DebugToolEnvironmentView::Bind() {
    _view = FindTool(Object());
    _urlText = Require<Label>("url");
    _testButton = Require("testButton");
    _liveButton = Require("liveButton");
    Require<Button>("testButton")->OnClick.Add(this, &DebugToolEnvironmentView::OnTestUrlButtonClicked);
    Require<Button>("liveButton")->OnClick.Add(this, &DebugToolEnvironmentView::OnLiveUrlButtonClicked);
}

void DebugToolEnvironmentView::UpdateUI() {
    if (!_view) return;
    // Asked for on each update, because a reset replaces the data controller. Before the first
    // client is built it is null and the address is shown empty.
    const ICrossPromotionDataController* data = _view->DataController();
    _urlText->SetText(data ? data->GetUrl() : std::string());
    // The page offers the switch to the other server.
    _testButton->SetActive(!_view->DebugMode());
    // With debug mode on, the test button is hidden and the live button shown; with it off, the
    // reverse.
    _liveButton->SetActive(_view->DebugMode());
}

// Rebuilds the whole client in debug mode, which also switches it to the development key.
void DebugToolEnvironmentView::OnTestUrlButtonClicked() {
    if (!_view) return;
    _view->ResetCrossPromotion(true);
    UpdateUI();
}

void DebugToolEnvironmentView::OnLiveUrlButtonClicked() {
    if (!_view) return;
    _view->ResetCrossPromotion(false);
    UpdateUI();
}

void DebugToolLogView::Bind() {
    _stateText = Require<Label>("state");
    _logsText = Require<Label>("logs");
}

void DebugToolLogView::SetStateText(const std::string& text) {
    _stateText->SetText("State: " + text);
}

void DebugToolLogView::SetLogsText(const std::string& text) {
    // Only the latest event is shown.
    _logStringBuilder.clear();
    _logStringBuilder += text;
    // LogText already ends in a line break, so an event's text is followed by an empty line.
    _logStringBuilder += '\n';
    _logsText->SetText(_logStringBuilder);
}

// The placement pages

void DebugToolAdView::Bind() {
    _debugToolView = FindTool(Object());
    _viewObject = Require("page");
    _logView = Require<DebugToolLogView>("log");
    _loadButton = Require<Button>("load");
    _showButton = Require<Button>("show");
    // A page may lack this button, so the handle can be null and is checked at each use.
    _hideButton = Optional<Button>("hide");
    _placementValueText = Require<Label>("placement");
    Require<Button>("back")->OnClick.Add(this, [this] { Hide(); });
}

void DebugToolAdView::Awake() {
    // The flag is set only when a tool was found, and it keeps a repeated Awake from adding the
    // handlers twice, which would report each event twice.
    if (!_debugToolView || std::exchange(_isListening, true)) return;
    // The struct is const but its references are not, so handlers can still be added through it.
    const DebugToolCallbacks::Placement events = _debugToolView->ToolCallbacks().For(Placement());
    events.loaded.Add(this, &DebugToolAdView::OnLoaded);
    events.loadFailed.Add(this, &DebugToolAdView::OnLoadFailed);
    events.displayFinished.Add(this, &DebugToolAdView::OnDisplayFinished);
    events.displayClosed.Add(this, &DebugToolAdView::OnDisplayClosed);
    events.fallback.Add(this, &DebugToolAdView::OnFallback);
}

void DebugToolAdView::Show() {
    _viewObject->SetActive(true);
    const ICrossPromotionController* controller = _debugToolView ? _debugToolView->Controller() : nullptr;
    // The buttons are set from the client's present state, as an ad may have been loaded or the
    // client replaced since the page was last open. Without an initialized client this gives
    // false, and only loading is offered.
    SetButtonState(controller && controller->IsInitialized() && controller->IsLoaded(Placement()));
    if (_hideButton) _hideButton->SetInteractable(false);
    ShowPlacementRatio();
}

void DebugToolAdView::Hide() {
    _viewObject->SetActive(false);
}

// Exactly one of the two buttons is usable: load while there is no ad, show once there is one.
void DebugToolAdView::SetButtonState(bool isAdLoaded) {
    _loadButton->SetInteractable(!isAdLoaded);
    _showButton->SetInteractable(isAdLoaded);
}

void DebugToolAdView::ShowPlacementRatio() {
    const ICrossPromotionAdPlacementRatioContainer* ratios =
        _debugToolView ? _debugToolView->AdPlacementRatioContainer() : nullptr;
    if (!ratios) return;
    // The container lives inside the controller, so this reference is good only until the next
    // reset and is not kept.
    const std::optional<CrossPromotion::AdPlacementRatio>& ratio = ratios->AdPlacementRatio();
    // Before the server's answer to the session the text stays as it was.
    if (!ratio) return;
    _placementValueText->SetText("Placement(%): " + std::to_string(ratio->For(Placement())));
}

// Enums are written as their numbers, so PlacementType and ResourceType appear in the log as
// integers.
Json DebugToolAdView::ToJson(const AdInfo& adInfo) {
    return Json::Object{{"Id", adInfo.Id},
                        {"DestinationName", adInfo.DestinationName},
                        {"LandingType", adInfo.LandingType},
                        {"LadingDestination", adInfo.LadingDestination},
                        {"ImpressionPostbackUrl", adInfo.ImpressionPostbackUrl},
                        {"PlacementType", static_cast<int>(adInfo.PlacementType)},
                        {"SkippableTime", adInfo.SkippableTime},
                        {"StartAsMute", adInfo.StartAsMute},
                        {"ResourceType", static_cast<int>(adInfo.ResourceType)},
                        {"ResourceUrl", adInfo.ResourceUrl}};
}

Json DebugToolAdView::ToJson(const AdErrorInfo& errorInfo) {
    return Json::Object{{"AdType", static_cast<int>(errorInfo.AdType)},
                        {"ErrorType", static_cast<int>(errorInfo.ErrorType)},
                        {"Message", errorInfo.Message}};
}

// For the state "Banner loaded" the text is "Banner loaded:", then the record on lines indented by
// four spaces, then a line break.
std::string DebugToolAdView::LogText(const std::string& state, const Json& record) {
    return state + ":\n" + record.Dump(4) + "\n";
}

void DebugToolAdView::Report(const std::string& state, const std::string& log) {
    _logView->SetStateText(state);
    _logView->SetLogsText(log);
}

void DebugToolAdView::OnLoaded(const AdInfo& adInfo) {
    const std::string state = std::string(Title()) + " loaded";
    Report(state, LogText(state, ToJson(adInfo)));
    SetButtonState(true);
}

void DebugToolAdView::OnLoadFailed(const AdErrorInfo& errorInfo) {
    const std::string state = std::string(Title()) + " load failed";
    Report(state, LogText(state, ToJson(errorInfo)));
    // Makes the load button usable again, so that the developer can retry.
    SetButtonState(false);
}

void DebugToolAdView::OnDisplayFinished(const AdInfo& adInfo) {
    const std::string state = std::string(Title()) + " show finished";
    Report(state, LogText(state, ToJson(adInfo)));
    // Hiding becomes possible only with this event; Show and OnDisplayClosed turn it off again.
    if (_hideButton) _hideButton->SetInteractable(true);
}

void DebugToolAdView::OnDisplayClosed(const AdInfo& adInfo) {
    const std::string state = std::string(Title()) + " show closed";
    Report(state, LogText(state, ToJson(adInfo)));
    // The page treats a closed ad as used up: another has to be loaded before show is offered.
    SetButtonState(false);
    if (_hideButton) _hideButton->SetInteractable(false);
}

// This event carries no record, so only the state is logged, and the buttons stay as they were.
void DebugToolAdView::OnFallback() {
    const std::string state = std::string(Title()) + " fallback";
    Report(state, state + "\n");
}

// The action buttons

void DebugToolAdAction::Configure(const Properties& properties) {
    properties.Read("adType", _adType);
}

void DebugToolAdAction::Bind() {
    _debugToolView = FindTool(Object());
    // The controller is looked up at the click and not stored, so the button acts on the client in
    // use after a reset. The subclass's Act picks the operation; without a tool or client the
    // click does nothing.
    Require<Button>()->OnClick.Add(this, [this] {
        if (ICrossPromotionController* controller = _debugToolView ? _debugToolView->Controller() : nullptr) {
            Act(*controller);
        }
    });
}

// Takes the same path as the click handler added in DebugToolAdAction::Bind. Connecting this to
// the same button as well would run Act twice for one click.
void DebugToolAdLoadButton::OnLoadButtonClicked() {
    if (_debugToolView && _debugToolView->Controller()) Act(*_debugToolView->Controller());
}

void DebugToolAdShowButton::OnShowButtonClicked() {
    if (_debugToolView && _debugToolView->Controller()) Act(*_debugToolView->Controller());
}

void DebugToolAdCloseButton::OnCloseButtonClicked() {
    if (_debugToolView && _debugToolView->Controller()) Act(*_debugToolView->Controller());
}

void DebugToolAdViewShowButton::Configure(const Properties& properties) {
    properties.Read("page", _page);
}

void DebugToolAdViewShowButton::Bind() {
    _debugToolView = FindTool(Object());
    _button = Require<Button>();
    if (!_debugToolView) return;
    // Configure must have read the page's name by now. Inside a tool, a missing object and an
    // object without a DebugToolAdView both end in the exception below.
    const Handle<SceneObject> page = _debugToolView->Object().FindDescendant(_page);
    _adView = page ? page->GetComponent<DebugToolAdView>() : nullptr;
    if (!_adView) throw std::logic_error("The debug tool has no page " + _page);
    _button->OnClick.Add(this, &DebugToolAdViewShowButton::OnOpenView);
}

// Pairs with OnDisable: without the removal there, each further enabling would add another pair of
// handlers.
void DebugToolAdViewShowButton::OnEnable() {
    if (!_debugToolView) return;
    DebugToolCallbacks& callbacks = _debugToolView->ToolCallbacks();
    callbacks.Initialized.Add(this, [this] { _button->SetInteractable(true); });
    callbacks.InitializeFailed.Add(this, [this](const ErrorInfo&) { _button->SetInteractable(false); });
}

void DebugToolAdViewShowButton::OnDisable() {
    if (!_debugToolView) return;
    _debugToolView->ToolCallbacks().Initialized.RemoveAll(this);
    _debugToolView->ToolCallbacks().InitializeFailed.RemoveAll(this);
}

void DebugToolAdViewShowButton::OnOpenView() {
    if (_adView) _adView->Show();
}

// The tool

DebugToolView::DebugToolView() : _toolCallbacks(std::make_shared<DebugToolCallbacks>()) {}

void DebugToolView::OnDestroy() {
    // Its views go with the tool; the cached files stay for the game's own client.
    if (_dataController) _dataController->Dispose();
}

void DebugToolView::Bind() {
    _uiObject = Object();
    _initializeButton = Require<Button>("initialize");
    _initializeStateText = Require<Label>("initializeState");
    _infoView = Require<DebugToolInfoView>("info");
    _environmentView = Require<DebugToolEnvironmentView>("environment");
    _openInterstitialViewButton = Require<Button>("openInterstitial");
    _openRewardViewButton = Require<Button>("openReward");
    _openBannerViewButton = Require<Button>("openBanner");
    _initializeButton->OnClick.Add(this, &DebugToolView::OnInitializeButtonClicked);
    Require<Button>("closeTool")->OnClick.Add(this, &DebugToolView::OnCloseButtonClicked);
}

void DebugToolView::Initialize(const std::string& devKey, const std::string& liveKey, bool debugMode) {
    // Tests the stored keys, not the arguments, so a later call cannot change the keys or rebuild
    // the client.
    if (!_devKey.empty() && !_liveKey.empty()) return;
    _devKey = devKey;
    _liveKey = liveKey;
    // The keys must be stored first, because the reset picks one of them through CurrentKey.
    ResetCrossPromotion(debugMode);
    _toolCallbacks->Initialized.Add(this, &DebugToolView::OnInitialized);
    _toolCallbacks->InitializeFailed.Add(this, &DebugToolView::OnInitializeFailed);
}

// Does nothing on the first reset, when all the pointers are still null.
void DebugToolView::DisposeClient() {
    // The old client's views go with it, and so do the cached files, which its own client shares.
    if (_dataController) _dataController->Dispose();
    if (_resources) _resources->ClearAllResources();
    // The parts are released in the reverse of the order in which ResetCrossPromotion builds them,
    // so each goes before those it was built from.
    _controller.reset();
    // This plain pointer refers to the controller and does not own it, so it must be cleared along
    // with it.
    _adPlacementRatioContainer = nullptr;
    _analytics.reset();
    _resources.reset();
    _networks.reset();
    _dataController.reset();
}

void DebugToolView::ResetCrossPromotion(bool debugMode) {
    DisposeClient();
    _debugMode = debugMode;
    // Read after _debugMode is set, since that flag chooses the key: true gives _devKey, false
    // gives _liveKey.
    const std::string& key = CurrentKey();
    // Each reset draws a new random identifier, so the new client does not carry on with the
    // previous one's user.
    const auto userInformation = std::make_shared<UserInformation>(Random::Uuid(), std::string());

    _dataController = std::make_shared<CrossPromotionDataController>(key, debugMode);
    _networks = std::make_shared<CrossPromotionNetworks>();
    _resources = std::make_shared<CrossPromotionResources>(_networks, _dataController);
    _analytics = std::make_shared<CrossPromotionAnalytics>(_networks, *_dataController, userInformation);
    InitializationContainer container{.Resources = _resources,
                                      .Networks = _networks,
                                      .Analytics = _analytics,
                                      .DataController = _dataController,
                                      .InternalCallbacks = _toolCallbacks,
                                      .UserInformation = userInformation,
                                      .Config = _dataController->GetConfig()};
    auto controller = std::make_shared<CrossPromotionController>(container);
    // Taken while the variable still has the concrete type, which provides this interface, and
    // before the move below leaves it empty.
    _adPlacementRatioContainer = controller.get();
    _controller = std::move(controller);

    // Comes before the client starts, so as not to undo OnInitialized, which turns the button off.
    _initializeButton->SetInteractable(true);
    _dataController->CreateUI(*_controller, *_analytics);
    _controller->Initialize();
    // Shown last, when the new data controller and mode are in place.
    _environmentView->UpdateUI();
    _infoView->UpdateUI(key);
}

ICrossPromotionDataController* DebugToolView::DataController() const {
    // Defined here because the header only forward-declares the concrete class, and converting to
    // its interface needs the full definition.
    return _dataController.get();
}

// Starts the current client again without rebuilding it, which serves as the retry after a
// failure.
void DebugToolView::OnInitializeButtonClicked() {
    if (_controller) _controller->Initialize();
}

void DebugToolView::OnCloseButtonClicked() {
    // This is the tool's own object, so everything under it disappears too, while the client is
    // kept.
    _uiObject->SetActive(false);
}

void DebugToolView::EnablePageButtons(bool enable) {
    _openInterstitialViewButton->SetInteractable(enable);
    _openRewardViewButton->SetInteractable(enable);
    _openBannerViewButton->SetInteractable(enable);
}

void DebugToolView::OnInitialized() {
    _initializeButton->SetInteractable(false);
    _initializeStateText->SetText("State: SDK Initialized");
    EnablePageButtons(true);
}

// Leaves the initialize button usable for another try and blocks the pages, which need an
// initialized client.
void DebugToolView::OnInitializeFailed(const ErrorInfo&) {
    _initializeButton->SetInteractable(true);
    _initializeStateText->SetText("State: SDK Initialize failed");
    EnablePageButtons(false);
}

}  // namespace Velmora::CrossPromotion
