/*
 * Brings up the root and the loader scene, keeps the letter box fitted to the screen, and carries
 * out a restart. A restart runs in two steps: Reconnect cuts tweens and event listeners at once,
 * then a routine waits some frames and moves to the reconnect scene. Lower floors reach it through
 * a service slot that is bound when the program's static objects are made.
 */
#include "scenes/Container.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "board/engine/lobby/HudBands.h"
#include "core/GameRestart.h"
#include "core/Global.h"
#include "core/SceneLoader.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/services/FirebaseWrapper.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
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

constexpr int FramesBeforeLeaving = 3;

/// The restart as the floors below ask for it: the registered container, made first if there is none, starts over.
class ContainerRestart final : public GameRestart {
public:
    void Reconnect() override { Container::Instance().Reconnect(); }
};

ContainerRestart containerRestart;
// Holds on to the object above, so it must stay declared after it: statics of one file are made in
// the order they are written.
const ServiceSlot<GameRestart>::Binding restartBinding{containerRestart};

}  // namespace

// The ratio is height over width, so a wider screen gives a smaller number: 1080 by 1920 gives
// about 1.78, and 1536 by 2048 gives about 1.33. A screen exactly at the limit still gets the
// letter box.
bool Container::IsDesiredRatio() {
    const Vec2 screen = World::Current().ScreenSize();
    return screen.y / screen.x < HudBands::LetterBoxRatio;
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
    // Fitted once by hand, since the subscription below tells of later size changes and not of the
    // present size.
    FitLetterBox();
    World::Current().OnScreenResized.Add(this, &Container::FitLetterBox);
    ToastMessage::KeepClearOfEdges(HudBands::Top, HudBands::Bottom, HudBands::Side);
    StartRoutine(StartGame());
}

// A scene without a letter box is left alone, and so is a missing bank. Both banks move towards
// the middle by the same distance, the bottom one up and the top one down.
void Container::FitLetterBox() {
    if (!_letterBox) return;
    _letterBox->SetActive(!IsDesiredRatio());
    // The banks frame what lies beyond the wide view; inside it, only their rim overlaps the board.
    const float shown = HudBands::CloudBankReach();
    if (const Handle<SceneObject> bottom = _letterBox->FindDescendant("bottomBank")) {
        Widget::Of(*bottom).SetAnchoredPosition({0, shown});
    }
    if (const Handle<SceneObject> top = _letterBox->FindDescendant("topBank")) {
        Widget::Of(*top).SetAnchoredPosition({0, -shown});
    }
}

Routine Container::StartGame() {
    // Called for its effect alone, so that the root is there before the loader scene starts to
    // load.
    Global::Instance();
    // Additive, so that this scene and its routines stay loaded under the loader.
    co_await Global::LoadSceneAsync(SceneLoader::LOADER, LoadMode::Additive);
}

void Container::Reconnect() {
    AppEventManager::Instance().DelaydCallReset();
    Tweens::KillAll();
    EventManager::ClearAllEventListner();
    // Started after the tweens and listeners are cut, so that they no longer act during the frames
    // it waits.
    StartRoutine(LeaveForReconnect());
}

Routine Container::LeaveForReconnect() {
    co_await Frames(FramesBeforeLeaving);
    _uiCamera->SetEnabled(false);
    PopupManager::Instance().HideAll();
    Global::SoundMgr().StopBGM();
    SceneManager& scenes = World::Current().Scenes();
    // Skipped when the reconnect scene is already the active one, which would otherwise be loaded
    // over itself.
    if (scenes.Active().Name() != SceneLoader::RECONNECT) scenes.Load(SceneLoader::RECONNECT);
}

void Container::CorvantaDestroy() {
    SceneBase::CorvantaDestroy();
    // The bars go with this scene; a toast shown after it, on a screen of its own, has none to keep clear of.
    ToastMessage::KeepClearOfEdges(0, 0, 0);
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
