#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "save/DataType.h"

class ContainerBase;

/// One of the twelve JSON files in which early versions kept the saved state, and how it becomes its container.
struct OldFile {
    /// In the order of loading.
    static std::span<const OldFile> All();

    /// What stands in for a missing or damaged file.
    std::shared_ptr<ContainerBase> ConvertDefault() const { return convert("{}"); }

    std::string_view name;
    eDataType type;
    /// A fresh container from plain JSON; null for a JSON null. Throws `Codec::Error`.
    std::shared_ptr<ContainerBase> (*convert)(std::string_view json);
};
