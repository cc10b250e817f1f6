#include "board/world/ChestIsland.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/SRLog.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Slider.h"

REGISTER_COMPONENT(ChestIsland);

void ChestIsland::Bind() {
    _pivotChest = Require("pivotChest");
    _sliderProgress = Require<Slider>("sliderProgress");
    _txtProgress = Require<Label>("txtProgress");
    _goCollectText = Require("goCollectText");
    _collectPlate = _goCollectText->Parent();
    if (_collectPlate) _collectPlateAt = _collectPlate->LocalPosition();
    _animator = Optional<Animator>();
    _gauge = Handle<SceneObject>(_sliderProgress->Object());
    _caption = Require("caption");
    _collider = Object().GetComponentInParents<BoxCollider>();
    if (_collider) _touchHome = _touchNow = Rect::Around(_collider->Offset(), _collider->Size());
}

void ChestIsland::KeepGaugeInTouch() {
    if (!_collider) return;
    Rect touch = _touchHome;
    if (_gauge->IsActive()) {
        const Affine toCollider = _collider->Object().LocalToWorld().Inverse();
        for (const Handle<SceneObject>& part : {_gauge, _caption}) {
            const Rect area = toCollider.Bounds(Widget::Of(*part).WorldRect());
            touch = touch.Including(area.min).Including(area.max);
        }
    }
    if (touch != _touchNow) SetTouch(touch);
}

void ChestIsland::SetTouch(const Rect& touch) {
    _touchNow = touch;
    _collider->SetSize(touch.Size());
    _collider->SetOffset(touch.Centre());
}

void ChestIsland::OnRecycle() {
    _lastAnimation.clear();
    // The pool hands the island out again, to a camp built afresh, with its own box rather than the one that a far
    // view last grew: the next life takes that box as its own.
    if (_collider) SetTouch(_touchHome);
}

void ChestIsland::LateUpdate() {
    KeepGaugeInTouch();
    // Near the window's edge the hint would be cut, "pen!" for "Tap to open!": it steps along the edge just far enough
    // to read whole, and back over the chest as the view moves on; by no more than its own size, so that it leaves
    // with a chest that goes out of sight. Under the HUD it stays where it is, for the HUD gives way to it there.
    if (!_collectPlate || !_goCollectText->IsActive()) return;
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    if (_collectPlate->LocalPosition() != _collectPlateAt) _collectPlate->SetLocalPosition(_collectPlateAt);
    const Rect words = Widget::Of(*_goCollectText).WorldRect();
    const Rect view = camera->ViewRect();
    // What runs past the view's low edges and past its high ones; the words are far smaller than the view.
    const Vec2 past = glm::min(words.min - view.min, Vec2(0)) + glm::max(words.max - view.max, Vec2(0));
    const Vec2 shift = glm::clamp(past, -words.Size(), words.Size());
    if (shift != Vec2(0)) _collectPlate->SetPosition(_collectPlate->Position() - Vec3(shift, 0));
}

void ChestIsland::SetAnimTrigger(const std::string& trigger) {
    if (!_lastAnimation.empty() && trigger.find(_lastAnimation) != std::string::npos) return;
    _lastAnimation = trigger;
    if (_animator) _animator->SetTrigger(trigger);
}

void ChestIsland::UpdateProgress(int earned, int goal) {
    if (goal <= 0) {
        // A chest that asks for nothing is broken design data; the gauge keeps what it showed.
        SRLog::LogErrorFormat("ChestIsland::UpdateProgress - goal {}", goal);
        return;
    }
    const int shown = std::min(earned, goal);
    _txtProgress->SetText(fmt::format("{}/{}", shown, goal));
    _sliderProgress->SetValue(static_cast<float>(shown) / static_cast<float>(goal));
}

void ChestIsland::ShowSlider(bool show) {
    _sliderProgress->Object().SetActive(show);
}

void ChestIsland::ShowProgress(bool show) {
    _txtProgress->Object().SetActive(show);
}

void ChestIsland::ShowCollect(bool show) {
    _goCollectText->SetActive(show);
}

std::optional<Rect> ChestIsland::CollectHintArea() const {
    if (!_goCollectText || !_goCollectText->IsActive()) return std::nullopt;
    return Widget::Of(*_goCollectText).WorldRect();
}
