/*
 * Builds the client's parts, wires them together and forwards the static calls to them. The first
 * `Initialize` creates the shared parts, then the controller, then the views, and last opens the
 * session. The facade's pointers double as the sign that a client exists: each forwarding call
 * tests them first, and `Release` clears them.
 */
#include "platform_sdk/promotion/CrossPromotionSdk.h"

#include "base/Random.h"
#include "engine/scene/World.h"
#include "platform_sdk/identity/UserInformation.h"
#include "platform_sdk/promotion/CrossPromotionAnalytics.h"
#include "platform_sdk/promotion/CrossPromotionCallbacks.h"
#include "platform_sdk/promotion/CrossPromotionController.h"
#include "platform_sdk/promotion/network/CrossPromotionNetworks.h"
#include "platform_sdk/promotion/resources/CrossPromotionDataController.h"
#include "platform_sdk/promotion/resources/CrossPromotionResources.h"
#include "platform_sdk/promotion/util/CrossPromotionUtils.h"
#include "platform_sdk/promotion/util/TimeScale.h"

namespace Velmora::CrossPromotion {
namespace {

/// Everything that the first `Initialize` builds, kept together for as long as the client lives.
struct ObjectGraph {
    // Declared first and so destroyed last. The analytics are given it as a plain reference, and
    // the container drops its own pointer to it before it drops the analytics.
    std::shared_ptr<CrossPromotionDataController> dataController;
    InitializationContainer container;
    std::shared_ptr<CrossPromotionController> controller;
};

}  // namespace

void CrossPromotionSdk::Initialize(const std::string& adKey, bool debugMode,
                                   std::shared_ptr<IUserInformation> userInformation) {
    // A client already exists, so only the session is tried again; the controller itself ignores
    // the call if it is initialized or still sending.
    if (_crossPromotionController) {
        _crossPromotionController->Initialize();
        return;
    }
    // The random id is made once per client, so after a `Release` the next client counts as a
    // different user unless one is passed in.
    if (!userInformation) userInformation = std::make_shared<UserInformation>(Random::Uuid(), "");
    // The ads' timers run on this clock.
    if (Ambient<World>::TryGet()) TimeScale::Ensure();

    auto graph = std::make_shared<ObjectGraph>();
    graph->dataController = std::make_shared<CrossPromotionDataController>(adKey, debugMode);
    const auto networks = std::make_shared<CrossPromotionNetworks>();
    // Resources and analytics share one network object, and all parts share one data controller,
    // so the address and key are the same for each of them.
    graph->container = {
        .Resources = std::make_shared<CrossPromotionResources>(networks, graph->dataController),
        .Networks = networks,
        .Analytics = std::make_shared<CrossPromotionAnalytics>(networks, *graph->dataController, userInformation),
        .DataController = graph->dataController,
        .InternalCallbacks = std::make_shared<CrossPromotionInternalCallbacks>(),
        .UserInformation = userInformation,
        .Config = graph->dataController->GetConfig(),
    };
    // The controller copies the container, so the container must be complete by now; changing the
    // graph's copy later would not reach it.
    graph->controller = std::make_shared<CrossPromotionController>(graph->container);

    // Published before the views are made and the session starts, so a listener that calls back
    // into the facade during either finds the client.
    _crossPromotionDataController = graph->dataController;
    _crossPromotionController = graph->controller;
    _graph = graph;
    // The views need the finished controller and analytics, and they come before the session so
    // that a show from the initialized event has a view to use.
    graph->dataController->CreateUI(*graph->controller, *graph->container.Analytics);
    graph->controller->Initialize();
}

bool CrossPromotionSdk::IsInitialized() {
    return _crossPromotionController && _crossPromotionController->IsInitialized();
}

void CrossPromotionSdk::Load(AdType adType) {
    if (_crossPromotionController) _crossPromotionController->Load(adType);
}

bool CrossPromotionSdk::IsLoaded(AdType adType) {
    return _crossPromotionController && _crossPromotionController->IsLoaded(adType);
}

void CrossPromotionSdk::Show(AdType adType) {
    if (_crossPromotionController) _crossPromotionController->Show(adType);
}

bool CrossPromotionSdk::IsShowing(AdType adType) {
    return _crossPromotionController && _crossPromotionController->IsShowing(adType);
}

void CrossPromotionSdk::Close(AdType adType) {
    if (_crossPromotionController) _crossPromotionController->Close(adType);
}

void CrossPromotionSdk::OpenDebugger(const std::string& devKey, const std::string& liveKey) {
    if (_crossPromotionDataController) _crossPromotionDataController->OpenDebugger(devKey, liveKey);
}

// The value outlives `Release`, being a static of this function.
Vec2 CrossPromotionSdk::GetBannerSize() {
    // Fixed at the first use, as the device does not change.
    static const Vec2 size = DeviceDetectingUtils::IsTablet() ? Vec2{728, 90} : Vec2{320, 50};
    return size;
}

Color CrossPromotionSdk::GetBannerBackgroundColor() {
    return _crossPromotionDataController ? _crossPromotionDataController->GetBannerBackgroundColor()
                                         : Color{0, 0, 0, 1};
}

void CrossPromotionSdk::SetBannerBackgroundColor(Color color) {
    if (_crossPromotionDataController) _crossPromotionDataController->SetBannerBackgroundColor(color);
}

void CrossPromotionSdk::Release() {
    _crossPromotionController = nullptr;
    _crossPromotionDataController = nullptr;
    // Though held as `shared_ptr<void>`, the pointer remembers how to destroy an `ObjectGraph`, so
    // its members are released properly.
    _graph = nullptr;
}

}  // namespace Velmora::CrossPromotion
