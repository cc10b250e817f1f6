#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// The hand of a guided move. It presses on the object to move, carries it to the cell that it points at and lets
/// go, over and over, until the move is made. It takes both cells from the tutorial's hand step when it wakes; its
/// own object stands on the first.
class TutorialHand final : public Component {
private:
    void Bind() override;
    void OnEnable() override;

    Routine Point();

    Handle<SceneObject> _hand;
    Handle<SpriteRenderer> _handSprite;
    Handle<SceneObject> _target;
};
