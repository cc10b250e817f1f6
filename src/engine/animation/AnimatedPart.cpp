/*
 * Lets an animation track drive one property of a scene object through a pair of read and write
 * functions. Bind finds the part and chooses the functions for the track's channel, and must come
 * before Show. The first Show remembers the part's rest value, later ones pose relative to it, and
 * Restore writes it back and forgets it. TakeUpChangeTo shifts the rest when something else has
 * moved the part in between.
 */
#include "engine/animation/AnimatedPart.h"

#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/Properties.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"

namespace {

using enum AnimationChannel;
using Access = AnimatedPart::Access;

/// For a property that is a vector, a number or a flag.
template <typename Value, typename Target, typename Get, typename Set>
Access Numbers(Target& target, Get get, Set set) {
    // A single number or flag fills both halves of the vector; writing uses only x.
    const auto read = [&target, get] { return AnimationValue{Vec2(std::invoke(get, target)), {}}; };
    const auto write = [&target, set](const AnimationValue& value) {
        if constexpr (std::same_as<Value, Vec2>) {
            std::invoke(set, target, value.numbers);
        } else {
            std::invoke(set, target, static_cast<Value>(value.numbers.x));
        }
    };
    // The functions hold a plain reference to the target, so its lifetime travels with them and
    // must be checked before either is called.
    return {target.Life(), read, write};
}

/// Of the first of these classes that the object carries.
template <typename Target, typename... Others>
Access AlphaOf(SceneObject& object) {
    if (const auto target = object.GetComponent<Target>()) {
        return Numbers<float>(*target, &Target::Alpha, &Target::SetAlpha);
    }
    // Tries the next class in the list. When none is left, the empty Access tells Bind that the
    // object lacks this channel.
    if constexpr (sizeof...(Others) > 0) return AlphaOf<Others...>(object);
    return {};
}

template <typename Target, typename... Others>
Access FrameOf(SceneObject& object) {
    if (const auto target = object.GetComponent<Target>()) {
        return {target.Life(), [target] { return AnimationValue{{}, target->GetSprite()}; },
                [target](const AnimationValue& value) { target->SetSprite(value.frame); }};
    }
    if constexpr (sizeof...(Others) > 0) return FrameOf<Others...>(object);
    return {};
}

Access PositionOf(SceneObject& object) {
    // A widget is moved by its anchored position, so the track's offset applies to that and not to
    // the local position.
    if (const auto widget = object.GetComponent<Widget>()) {
        return Numbers<Vec2>(*widget, &Widget::AnchoredPosition, &Widget::SetAnchoredPosition);
    }
    return Numbers<Vec2>(object, &SceneObject::LocalPosition,
                         [](SceneObject& target, Vec2 position) { target.SetLocalPosition(position); });
}

Access AccessTo(SceneObject& object, AnimationChannel channel) {
    switch (channel) {
        case Position: return PositionOf(object);
        case Scale:
            return Numbers<Vec2>(object, &SceneObject::LocalScale,
                                 [](SceneObject& target, Vec2 scale) { target.SetLocalScale(scale); });
        case Rotation: return Numbers<float>(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation);
        // The order sets the preference: an object with both a FadeGroup and a Graphic is faded
        // through the group.
        case Alpha: return AlphaOf<FadeGroup, Graphic, SpriteRenderer>(object);
        case Active: return Numbers<bool>(object, &SceneObject::IsActiveSelf, &SceneObject::SetActive);
        case Frame: return FrameOf<Image, SpriteRenderer>(object);
    }
    return {};
}

}  // namespace

void AnimatedPart::Bind(SceneObject& root) {
    const Handle<SceneObject> part = _track->part.empty() ? root : root.FindDescendant(_track->part);
    _access = part ? AccessTo(*part, _track->channel) : Access();
    _part = part.Get();
    // An optional track without a target stays bound to nothing, and Show then skips it.
    if (!_access.target.IsAlive() && !_track->isOptional) {
        throw ContentError(fmt::format("{}: '{}' has no part '{}' that takes a {} track", _track->location, root.Name(),
                                       _track->part, _track->channel));
    }
}

void AnimatedPart::Show(float time) {
    if (!_access.target.IsAlive()) return;
    // Read once per showing. Reading it at each pose would pile up offsets: a rest of 10 with an
    // offset of 5 would give 15, then 20.
    if (!_rest) _rest = _access.get();

    AnimationValue value = _track->At(time);
    // A rest of 10 and a track value of 5 show 15; for scale, a rest of 2 and a value of 1.5 show
    // 3. Other channels replace the part's value outright.
    if (_track->channel == Position || _track->channel == Rotation) value.numbers += _rest->numbers;
    if (_track->channel == Scale) value.numbers *= _rest->numbers;
    _access.set(value);
    // Read back, so that a setter which rounds or wraps what it is given is not taken for a change from elsewhere.
    _shown = _access.get().numbers;
}

void AnimatedPart::TakeUpChangeTo(const SceneObject& part) {
    if (&part != _part || !_rest || !_shown || !_access.target.IsAlive()) return;
    const Vec2 now = _access.get().numbers;
    if (_track->channel == Position || _track->channel == Rotation) {
        // With rest 10 and shown 15, a part now found at 35 was moved by 20, so its rest becomes
        // 30.
        _rest->numbers += now - *_shown;
    } else if (_track->channel == Scale && _shown->x != 0 && _shown->y != 0) {
        // Scale changes by ratio: rest 2, shown 3 and now 6 give a rest of 4. A shown scale of
        // zero on either axis allows no ratio, so the rest is then left alone.
        _rest->numbers *= now / *_shown;
    } else {
        return;
    }
    // Makes the present value the new measure, so a second call without a further move adds
    // nothing.
    _shown = now;
}

void AnimatedPart::Restore() {
    _shown.reset();
    // The rest is forgotten even if the target is gone, so the next Show reads it afresh.
    const std::optional<AnimationValue> rest = std::exchange(_rest, std::nullopt);
    if (rest && _access.target.IsAlive()) _access.set(*rest);
}
