#pragma once

#include <memory>

#include "engine/routines/Routine.h"

/// Work that finishes in a later frame, such as a scene load. Copies share one state; a routine can `co_await` it.
class Operation {
public:
    bool IsDone() const { return *_isDone; }
    void Finish() const { *_isDone = true; }

    Wait operator co_await() const {
        return Until([isDone = _isDone] { return *isDone; });
    }

private:
    std::shared_ptr<bool> _isDone = std::make_shared<bool>(false);
};
