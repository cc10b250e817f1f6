#pragma once

#include "engine/scene/Component.h"

/// The ring under a selected floating object or creature. It follows its target rather than becoming a part of it,
/// so that the target can be pooled or destroyed while it is selected.
///
/// Parts: "goHighlight".
class FloatingHighlight final : public Component {
public:
    void Attach(Handle<SceneObject> pivot);
    void Detach();

private:
    void Bind() override;
    void LateUpdate() override;

    Handle<SceneObject> _goHighlight;
    Handle<SceneObject> _pivot;
};
