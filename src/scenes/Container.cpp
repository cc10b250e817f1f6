#include "scenes/Container.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "core/GameRestart.h"
#include "core/Global.h"
#include "core/SceneLoader.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/services/FirebaseWrapper.h"
#include "core/sound/SoundManager.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "net/content/AddressableManager.h"
#include "platform_sdk/registry/Manager.h"
#include "platform_sdk/util/TimelineManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(Container);

namespace {

/// Height over width: a hundredth more than 16:9.
constexpr float LetterBoxRatio = 0.568125f;
constexpr int FramesBeforeLeaving = 3;
/// The height of a bank of cloud of the letter box.
constexpr float CloudBankHeight = 120;

/// The restart as the floors below ask for it: the registered container, made first if there is none, starts over.
class ContainerRestart final : public GameRestart {
public:
    void Reconnect() override { Container::Instance().Reconnect(); }
};

ContainerRestart containerRestart;
const ServiceSlot<GameRestart>::Binding restartBinding{containerRestart};

}  // namespace

bool Container::IsDesiredRatio() {
    const Vec2 screen = World::Current().ScreenSize();
    return screen.y / screen.x < LetterBoxRatio;
}

void Container::Bind() {
    _letterBox = Optional("letterBox");
    _uiCamera = Require<Camera>("uiCamera");
}

void Container::CorvantaAwake() {
    SceneBase::CorvantaAwake();
    VelmoraAnalyticsManagerWrapper::Instance().InitializeLoadConfig();
    AddressableManager::SetInternalIdTransform();
    Velmora::Manager::Get<Velmora::ITimelineManager>()->StartTimeline("full_loading_time");
    FirebaseWrapper::Log("Container Awaked");
    FitLetterBox();
    World::Current().OnScreenResized.Add(this, &Container::FitLetterBox);
    StartRoutine(StartGame());
}

void Container::FitLetterBox() {
    if (!_letterBox) return;
    const bool isTall = !IsDesiredRatio();
    _letterBox->SetActive(isTall);
    if (!isTall) return;
    // A bank covers what lies beyond the wide view, up to its own height: on a screen a little taller than the wide
    // view it hangs mostly off the edge, so that nothing in the wide view hides behind it.
    const float beyond = std::max((Canvas::ScreenSize().y - Canvas::ReferenceSize.y) / 2, 0.0f);
    const float reach = std::min(beyond, CloudBankHeight);
    for (const auto& [name, sign] : {std::pair{"bankBottom", 1.0f}, std::pair{"bankTop", -1.0f}}) {
        if (const Handle<SceneObject> bank = _letterBox->FindDescendant(name)) {
            Widget::Of(*bank).SetAnchoredPosition({0, sign * reach});
        }
    }
}

Routine Container::StartGame() {
    Global::Instance();
    co_await Global::LoadSceneAsync(SceneLoader::LOADER, LoadMode::Additive);
}

void Container::Reconnect() {
    AppEventManager::Instance().DelaydCallReset();
    Tweens::KillAll();
    EventManager::ClearAllEventListner();
    StartRoutine(LeaveForReconnect());
}

Routine Container::LeaveForReconnect() {
    co_await Frames(FramesBeforeLeaving);
    _uiCamera->SetEnabled(false);
    PopupManager::Instance().HideAll();
    Global::SoundMgr().StopBGM();
    SceneManager& scenes = World::Current().Scenes();
    if (scenes.Active().Name() != SceneLoader::RECONNECT) scenes.Load(SceneLoader::RECONNECT);
}

void Container::CorvantaDestroy() {
    SceneBase::CorvantaDestroy();
    FirebaseWrapper::Log("Container Destroyed");
}

void Container::OnEnable() {
    FirebaseWrapper::Log("Container Enabled");
}

void Container::OnDisable() {
    FirebaseWrapper::Log("Container Disabled");
}

void Container::OnPause(bool paused) {
    FirebaseWrapper::Log(fmt::format("Container Paused: {}", paused));
}

void Container::OnQuit() {
    FirebaseWrapper::Log("Container Quit");
}
