#pragma once

#include <memory>

#include "base/Owner.h"
#include "core/ProcessState.h"

/// A plain service that is made on first use and lives through restarts. It outlives the world, so its destructor
/// must not touch the scenes.
template <typename T>
class Singleton : public Owner {
public:
    static T& Instance() {
        static std::unique_ptr<T> instance;
        if (!instance) {
            instance = std::make_unique<T>();
            ProcessState::AtReset([] { instance.reset(); });
        }
        return *instance;
    }
};
