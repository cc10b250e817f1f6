#pragma once

#include <memory>

#include "core/ModuleBase.h"

struct MPKeyValuePair;

class DataManagerMono : public ModuleMonoBase {};

/// Owns the saved state, and is the only writer of its files.
class DataManager : public GlobalModuleBase<DataManagerMono> {
public:
    /// Null until the saved state is loaded.
    const std::shared_ptr<MPKeyValuePair>& KeyValuePair() const { return _keyValuePair; }
    void SetKeyValuePair(std::shared_ptr<MPKeyValuePair> store) { _keyValuePair = std::move(store); }

    // TODO(save)

private:
    std::shared_ptr<MPKeyValuePair> _keyValuePair;
};
