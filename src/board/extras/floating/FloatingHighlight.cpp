/*
 * Shows a ring at a fixed offset from a target by copying the target's position at each late
 * update. Whether the ring is active doubles as the on-off state.
 */
#include "board/extras/floating/FloatingHighlight.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(FloatingHighlight);

namespace {

constexpr Vec3 RingOffset{0, -100, 0};
constexpr Vec2 RingScale{0.8f, 0.8f};

}  // namespace

void FloatingHighlight::Bind() {
    _goHighlight = Require("goHighlight");
}

void FloatingHighlight::Attach(Handle<SceneObject> pivot) {
    if (!pivot) return;
    _pivot = std::move(pivot);
    _goHighlight->SetLocalScale(RingScale);
    _goHighlight->SetActive(true);
    // Places the ring at once rather than leaving it at its last position until the next update.
    LateUpdate();
}

void FloatingHighlight::Detach() {
    _pivot = nullptr;
    _goHighlight->SetLocalPosition(Vec3(0));
    _goHighlight->SetActive(false);
}

void FloatingHighlight::LateUpdate() {
    if (!_goHighlight->IsActiveSelf()) return;
    // The target went back to its pool or was destroyed while it was selected.
    if (!_pivot) return Detach();
    const Vec3 pivot = _pivot->Position();
    // A pivot at (50, 300, 2) puts the ring at (50, 200, 2.1).
    _goHighlight->SetPosition(Vec3(pivot.x + RingOffset.x, pivot.y + RingOffset.y, pivot.z + 0.1f));
}
