#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/scene/Properties.h"

/// Reads XML content as `Properties` that know their file and line. A mistake is a `ContentError`.
namespace Xml {

/// The elements at the top of a text, of which there may be several. Attributes become values; text between an
/// element's tags becomes its value "text". `source` names the text in messages.
std::vector<Properties> Parse(std::string_view text, std::string_view source);
/// Shipped content is read from the disk itself, whichever `FileSystem` is installed.
std::vector<Properties> ReadFile(const std::filesystem::path& file);

}  // namespace Xml
