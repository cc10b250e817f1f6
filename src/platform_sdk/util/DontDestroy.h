#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

/// Keeps its object through scene loads.
class DontDestroy final : public Component {
    void Awake() override;
};

}  // namespace Velmora
