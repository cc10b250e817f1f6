#pragma once

#include <memory>

#include "engine/scene/Component.h"

struct SFloatingData;

/// A bubble, balloon or seed that drifts over the board.
class FloatingObj : public Component {
public:
    // TODO(board/extras)
    /// Its saved record, if it has one.
    std::shared_ptr<SFloatingData> Data() const { return nullptr; }
};
