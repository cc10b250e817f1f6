#pragma once

#include <optional>
#include <string>

/// The game's texts in the current language, by their id in the design's string table.
class LocalTexts {
public:
    /// In the current language, or "UNKNOWN - {id}" for an id that the table lacks; none while there is no table.
    virtual std::optional<std::string> TryGetLocalString(int stringTableID) const = 0;

protected:
    ~LocalTexts() = default;
};
