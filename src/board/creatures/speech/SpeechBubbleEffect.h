#pragma once

#include "engine/scene/Component.h"

class LocalizationText;

/// The bubble over a speaking creature, which grows to fit its line.
class SpeechBubbleEffect final : public Component {
public:
    void SetText(int textID);

private:
    void Bind() override;

    Handle<SceneObject> _background;
    Handle<LocalizationText> _text;
};
