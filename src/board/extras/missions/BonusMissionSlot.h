#pragma once

#include "engine/scene/Component.h"

/// One credit towards the next bonus mission, beside the black hole. Its part "on" is the lit look.
class BonusMissionSlot final : public Component {
public:
    void SetActive(bool isActive) { _on->SetActive(isActive); }

private:
    void Bind() override { _on = Require("on"); }

    Handle<SceneObject> _on;
};
