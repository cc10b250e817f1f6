#pragma once

#include "engine/scene/Component.h"
#include "net/content/EventPrefType.h"

class Animator;
class LocalizationText;

/// The banner over the event camp when its event is cleared, with the event's picture and name.
class EffEventClear final : public Component {
public:
    void ShowEventClear();

private:
    void Configure(const Properties& properties) override;
    void Bind() override;

    Handle<Animator> _anim;
    Handle<LocalizationText> _textEventTitle;
    Handle<SceneObject> _eventPrefPanel;
    eEventPrefType _eventPrefType = eEventPrefType::ProgressImg;
    Handle<SceneObject> _eventPrefItem;
};
