#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

class SpriteRenderer;

/// The cloud over a mission island's cell that opens later in the mission.
class MissionCloud final : public Component {
public:
    /// Shown, or hidden until `ShowCloud`.
    void Init(bool isActive);
    void ShowCloud();
    void SetPosition(Vec3 position) { Object().SetLocalPosition(position); }
    /// Blows the cloud away, and then calls back.
    void HideCloud(Callback<> onComplete);

private:
    void Bind() override;
    void OnRecycle() override;

    std::vector<Handle<SpriteRenderer>> _puffs;
    Tween _closing;
};
