#pragma once

#include <map>
#include <set>
#include <string>

#include "tables/Problems.h"

namespace Tables {

/// The names of the skins and sounds that the content has.
class Assets {
public:
    /// Reads art/, templates/ and sound/ under the content's source folder.
    Assets(const Path& content, Problems& problems);

    /// Whether `sprite`, which is `skin` itself or one of its levels, is drawn or is listed as still to be drawn.
    bool HasSkin(const std::string& skin, const std::string& sprite) const;
    /// Whether a sprite or template of this name exists.
    bool IsDrawn(const std::string& name) const { return _drawn.contains(name); }
    bool HasSound(const std::string& name) const { return _sounds.contains(name); }

private:
    void ReadNames(const Path& folder, std::string_view extension, const char* query, Problems& problems);
    void ReadSounds(const Path& folder);
    void ReadUndrawn(const Path& file, Problems& problems);

    std::set<std::string> _drawn;
    std::set<std::string> _undrawn;
    std::set<std::string> _sounds;
};

}  // namespace Tables
