#pragma once

#include <memory>
#include <vector>

#include "board/objects/consume/ConsumeBehaviour.h"

struct NestSpec;

/// Gives an egg for each tap. The eggs left are its saved use count, which a load keeps.
class NestConsume final : public ConsumeBehaviour {
public:
    void Initialize(CampObjectBase& host) override;
    void OnSpawn() override;
    void OnConsume(Callback<bool> onFinished) override;
    void UpdateImages() override;

private:
    /// With the last egg, the main camp may leave a sign asking for a review or a like.
    void TryDropWoodSign();

    /// Unused: the eggs left are the saved use count.
    int _eggCount = 0;
    std::shared_ptr<NestSpec> _nestSpec;
    std::vector<Handle<SceneObject>> _listImgEggs;
};
