#pragma once

#include <memory>

#include "engine/scene/Component.h"

struct SCampObjectData;

/// A thing that stands on the board.
class CampObjectBase : public Component {
public:
    // TODO(board/objects)
    bool HasQuestBehaviour() const { return false; }
    /// Its saved record; null while it is pooled or removed.
    std::shared_ptr<SCampObjectData> Data() const { return nullptr; }
};
