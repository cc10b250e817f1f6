#include "core/toasts/ToastMessage.h"

#include "core/AnimationPlayer.h"
#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastEffect.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

REGISTER_COMPONENT(ToastMessage);

namespace {

bool IsZero(Vec3 point) {
    constexpr float SmallestSquare = 1e-10f;
    return glm::dot(point, point) < SmallestSquare;
}

}  // namespace

void ToastMessage::Bind() {
    _screenToastMessage = Require<ToastEffect>("screenToastMessage");
}

void ToastMessage::Awake() {
    if (_instance) return Object().Destroy();
    _instance = this;
    World::Current().Scenes().KeepAcrossLoads(Object());
}

void ToastMessage::Show(ToastMessageType type, Vec3 targetPos, bool isUI) {
    const auto config = GetConfig(type);
    if (!config) return;
    SoundManager* sounds = Global::Find<SoundManager>();
    if (config->PlayNegativeSound && sounds) sounds->Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
    ShowToastMessage(config->KeyId, targetPos, isUI || config->ForceUI, config->Scale);
}

void ToastMessage::CheckActiveAndShow(ToastMessageType type) {
    if (_instance && _instance->_screenToastMessage->IsDone()) Show(type);
}

void ToastMessage::ShowScreenMessage(std::string text) {
    if (!_instance) return;
    _instance->_screenToastMessage->SetText(std::move(text));
    _instance->Begin(Vec3(0), true, 1);
}

void ToastMessage::ShowToastMessage(int keyId, Vec3 targetPos, bool isUI, float scale) {
    if (!_instance) return;
    _instance->_screenToastMessage->SetText(keyId);
    _instance->Begin(targetPos, isUI, scale);
}

void ToastMessage::ShowWordsToRead(int keyId, Vec2 screenPos) {
    if (!_instance) return;
    ToastEffect& toast = *_instance->_screenToastMessage;
    const bool isShowingThem = toast.IsBeforeItsFade() && toast.StringID() == keyId && !_instance->_targetWorldPos;
    if (!isShowingThem) ShowToastMessage(keyId, Vec3(screenPos, 0), true);
    toast.IgniteForReading();
}

void ToastMessage::ShowWordsAt(std::string text, Vec2 screenPos) {
    if (!_instance) return;
    _instance->_screenToastMessage->SetText(std::move(text));
    _instance->Begin(Vec3(screenPos, 0), true, 1);
    _instance->_screenToastMessage->IgniteForReading();
}

void ToastMessage::Begin(Vec3 targetPos, bool isUI, float scale) {
    _screenToastMessage->Ignite();
    _screenToastMessage->SetScale(scale);
    AnimationPlayer::PlayMecanim(_screenToastMessage->Anim(), "PLAY");

    _targetWorldPos.reset();
    if (IsZero(targetPos)) {
        Widget::Of(_screenToastMessage->Object()).SetAnchoredPosition(Vec2(0));
    } else if (isUI) {
        ApplyFinalPosition(targetPos);
    } else {
        _targetWorldPos = targetPos;
        FollowTarget(targetPos);
    }
}

void ToastMessage::Update() {
    if (_screenToastMessage->IsDone()) return;
    if (_targetWorldPos) FollowTarget(*_targetWorldPos);
    _screenToastMessage->UpdateMe(Time::Delta());
}

void ToastMessage::FollowTarget(Vec2 target) {
    const Handle<Camera> camera = Camera::Main();
    ApplyFinalPosition(camera ? camera->WorldToScreen(target) : target);
}

void ToastMessage::ApplyFinalPosition(Vec2 screenPos) {
    // A toast about something stands on the point above it, so that it does not hide what it speaks of; over a side
    // button or near the top, half of the text would be off the screen. Near the top or the bottom it stays clear of
    // the bars and the caption there, which it would hide, where the screen is tall enough to leave room between.
    SceneObject& toast = _screenToastMessage->Object();
    const Vec2 half = Widget::Of(toast).Size() * toast.Scale() / 2.0f;
    const Vec2 screen(World::Current().ScreenSize());
    // Between the button columns where it fits there, as a long notice about a point near a side would lie over
    // the buttons of that side.
    const float side = screen.x - 2 * half.x >= 2 * _side * Canvas::ScreenScale() ? _side * Canvas::ScreenScale() : 0;
    const float x = std::max(side + half.x, std::min(screenPos.x, screen.x - side - half.x));
    float low = half.y;
    float high = screen.y - half.y;
    const Vec2 edges = _edges * Canvas::ScreenScale();
    if (high - low >= edges.x + edges.y) {
        low += edges.y;
        high -= edges.x;
    }
    const float y = std::max(low, std::min(screenPos.y + half.y, high));
    toast.SetPosition(Vec2(x, y));
}
