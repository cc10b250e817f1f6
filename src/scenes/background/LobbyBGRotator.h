#pragma once

#include <map>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"

class Animator;

/// Turns the sky of the lobby between day and the two nights, at once or with a turn of the whole picture.
///
/// The pictures hang on the flip animator's object under the names of their types; the one that comes in stands upside
/// down, and the animator's turn of half a circle brings it up.
class LobbyBGRotator : public Component {
public:
    NAMED_ENUM(BackgroundType, None = 0, Normal_Day = 1, Stella_Night = 2, Love_Night = 3);

    static constexpr char FlipTrigger[] = "Flip Trigger";

    void Initialize();
    void SetBackgroundImmediate(BackgroundType type);
    /// Turns to the current type.
    void Flip();
    /// Nothing, not even a turn, when it is the current type already.
    void FlipTo(BackgroundType type);
    void SetBackground();

    BackgroundType CurrentBackgroundType() const { return _currentBackgroundType; }
    void SetCurrentBackgroundType(BackgroundType type) { _currentBackgroundType = type; }
    bool IsValid() const { return _isValid; }

    static void SetLocalEulerAnglesZ(SceneObject& object, float z) { object.SetLocalRotation(z); }

private:
    void Bind() override;
    void Update() override;

    SceneObject* BackgroundOf(BackgroundType type) const;
    void ShowOnly(SceneObject& shown);

    Handle<Animator> _backgroundFlipAnimator;
    Handle<SceneObject> _backgroundFlipOffsetTransform;
    std::map<BackgroundType, Handle<SceneObject>> _nonePlayableNights;
    BackgroundType _currentBackgroundType = BackgroundType::None;
    Handle<SceneObject> _currentSelectedBackgroundObject;
    bool _isValid = false;
};
