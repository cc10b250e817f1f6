/*
 * Spreads breaths over the board through a running debt: `Update` adds each frame's share and pays
 * every whole breath by picking a random object and tweening its skin's scale.
 */
#include "board/objects/skins/IdleBreath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr float SecondsBetweenBreaths = 7;
constexpr float MostBreathsPerSecond = 30;
constexpr float BreathSeconds = 1.6f;
/// How much a one-cell object stretches; a larger one moves no farther.
constexpr Vec2 Stretch{-0.03f, 0.055f};

bool CanBreathe(const CampObjectBase& object) {
    return object.IsAssignedToCell() && !object.IsRequiredHeal() && !object.IsStatueObject() && object.NewSkin() &&
           !object.NewSkin()->IsAnimated();
}

void Breathe(const CampObjectBase& object) {
    SceneObject& skin = object.NewSkin()->Object();
    // Any other scale means that a breath or something else is already moving the skin; a second
    // tween would fight it.
    if (skin.LocalScale() != Vec2(1)) return;
    const Vec2 stretch = Stretch / static_cast<float>(std::max(object.ObjSize().x, object.ObjSize().y));
    Tweens::Value(skin, 0.f, 1, BreathSeconds, [&skin, stretch](float progress) {
        // The fading sine is zero at both ends, so the skin returns to its own size.
        const float wave = std::sin(progress * 2 * std::numbers::pi_v<float>) * (1 - progress);
        skin.SetLocalScale(Vec2(1) + stretch * wave);
    }).Ease(Ease::InOutSine);
}

}  // namespace

void IdleBreath::Update(float dt, std::span<const Handle<CampObjectBase>> objects) {
    if (objects.empty()) return;
    // With 70 objects, 10 breaths a second fall due; from 210 objects on, the limit of 30 holds.
    _breathsOwed += dt * std::min(static_cast<float>(objects.size()) / SecondsBetweenBreaths, MostBreathsPerSecond);
    for (; _breathsOwed >= 1; --_breathsOwed) {
        const Handle<CampObjectBase>& object = objects[_random() % objects.size()];
        // An unsuitable pick still uses up its breath, which bounds the work of a frame.
        if (object && CanBreathe(*object)) Breathe(*object);
    }
}
