#pragma once

#include "engine/scene/Component.h"

/// The gauge over a locked area, with the creature power that opens it.
class UIAreaUnlock : public Component {
public:
    void SetAreaId(int areaId) { _areaId = areaId; }
    int AreaId() const { return _areaId; }
    void SetCurrentStatus(int /*current*/, int /*required*/) {}  // TODO(ui)

private:
    int _areaId = 0;
};
