#pragma once

#include <string>
#include <string_view>

#include "base/Ambient.h"
#include "platform/AppFolders.h"

/// The small records that ship as JSON, from `content/resources`.
namespace ShippedResources {

inline Path PathOf(std::string_view name) {
    return Ambient<AppFolders>::Get().content / "resources" / (std::string(name) + ".json");
}

}  // namespace ShippedResources
