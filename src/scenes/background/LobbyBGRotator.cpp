/*
 * Switches the lobby's sky between pictures of day and night. `Bind` collects the pictures by
 * name, then `Initialize` has to run, since it sets the `_isValid` flag that the immediate change
 * and the flip both check. An immediate change levels everything and restarts the animator, while
 * a flip lays the new picture out first and then fires the trigger. Both paths remember the
 * picture on show, which tells the next flip whether there is anything to lay out.
 */
#include "scenes/background/LobbyBGRotator.h"

#include "base/EnumNames.h"
#include "core/SRLog.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(LobbyBGRotator);

void LobbyBGRotator::Bind() {
    _backgroundFlipAnimator = Optional<Animator>("flip");
    _nonePlayableNights.clear();
    // With no animator the map stays empty, so `Initialize` finds no day picture and leaves
    // `_isValid` false.
    if (!_backgroundFlipAnimator) return;
    for (const BackgroundType type :
         {BackgroundType::Normal_Day, BackgroundType::Stella_Night, BackgroundType::Love_Night}) {
        // A picture that isn't found gets no entry, and `BackgroundOf` then answers null for its
        // type.
        if (const auto picture = _backgroundFlipAnimator->Object().FindDescendant(EnumName(type)))
            _nonePlayableNights[type] = picture;
    }
}

SceneObject* LobbyBGRotator::BackgroundOf(BackgroundType type) const {
    const auto found = _nonePlayableNights.find(type);
    return found != _nonePlayableNights.end() ? found->second.Get() : nullptr;
}

void LobbyBGRotator::ShowOnly(SceneObject& shown) {
    for (const auto& [type, picture] : _nonePlayableNights) {
        if (picture) picture->SetActive(false);
    }
    shown.SetActive(true);
}

void LobbyBGRotator::Initialize() {
    _currentBackgroundType = BackgroundType::Normal_Day;
    _currentSelectedBackgroundObject = BackgroundOf(BackgroundType::Normal_Day);
    // Only the day picture and the animator are required; a missing night is skipped when it is
    // asked for.
    _isValid = _currentSelectedBackgroundObject && _backgroundFlipAnimator;
    if (_isValid) {
        _backgroundFlipOffsetTransform = _backgroundFlipAnimator->Object();
        return;
    }
    SRLog::LogErrorFormat("LobbyBGRotator : Failed to find background object for type {}", _currentBackgroundType);
}

void LobbyBGRotator::SetBackgroundImmediate(BackgroundType type) {
    if (!_isValid) return;
    _currentBackgroundType = type;
    SceneObject* picture = BackgroundOf(type);
    if (!picture) return;
    ShowOnly(*picture);
    // Switched off and on, the animator drops a turn that was under way and stands still again.
    _backgroundFlipOffsetTransform->SetActive(false);
    SetLocalEulerAnglesZ(*_backgroundFlipOffsetTransform, 0);
    SetLocalEulerAnglesZ(*picture, 0);
    _currentSelectedBackgroundObject = picture;
    _backgroundFlipOffsetTransform->SetActive(true);
}

void LobbyBGRotator::FlipTo(BackgroundType type) {
    if (type == _currentBackgroundType) return;
    _currentBackgroundType = type;
    Flip();
}

void LobbyBGRotator::Flip() {
    if (!_isValid) {
        SRLog::LogError("LobbyBGRotator : Cannot flip background because it is not valid.");
        return;
    }
    SetBackground();
    _backgroundFlipAnimator->SetTrigger(FlipTrigger);
}

void LobbyBGRotator::SetBackground() {
    SceneObject* picture = BackgroundOf(_currentBackgroundType);
    // Without this exit a picture already on show would be set to 180 again under the viewer's
    // eyes.
    if (!picture || picture == _currentSelectedBackgroundObject.Get()) return;
    ShowOnly(*picture);
    SetLocalEulerAnglesZ(*_backgroundFlipOffsetTransform, 0);
    // `ShowOnly` has already hidden the outgoing picture, so its jump back to 0 is not seen.
    if (_currentSelectedBackgroundObject) SetLocalEulerAnglesZ(*_currentSelectedBackgroundObject, 0);
    // The holder starts from 0, so half a turn of it brings this picture to 180 + 180 = 360,
    // upright.
    SetLocalEulerAnglesZ(*picture, 180);
    _currentSelectedBackgroundObject = picture;
}

void LobbyBGRotator::Update() {
    // A developer's shortcut: the players' keyboards must not turn the sky.
    if constexpr (!QUILLMARA_DEVELOPER) return;
    const std::pair<Key, BackgroundType> keys[] = {{Key::Q, BackgroundType::Normal_Day},
                                                   {Key::W, BackgroundType::Stella_Night},
                                                   {Key::E, BackgroundType::Love_Night}};
    for (const auto& [key, type] : keys) {
        if (!Input::KeyHeld(key)) continue;
        _currentBackgroundType = type;
        Flip();
    }
}
