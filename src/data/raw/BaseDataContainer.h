#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "base/codec/Fields.h"

class Json;

/// A record that is a whole file: a design table, or a container of the old JSON saves. Its name is not stored.
class BaseDataContainer {
public:
    BaseDataContainer() = default;
    explicit BaseDataContainer(std::string fileName) : _fileName(std::move(fileName)) {}
    virtual ~BaseDataContainer() = default;

    const std::string& FileName() const { return _fileName; }

    /// The container as indented JSON; nothing when that fails.
    std::optional<std::string> TryGetJsonString();
    virtual void Reset() {}
    virtual void ResetForceSave(int /*requestFrom*/) {}

    /// Deletes the file of this name.
    void Delete(const std::filesystem::path& dataFolder) const;

    /// The keys under which design tables are stored where only the base type is known.
    static const Codec::UnionType& CodecUnion();

protected:
    void SetFileName(std::string fileName) { _fileName = std::move(fileName); }
    virtual void PrepareToSave() {}
    /// Knows the design tables. Any other container overrides it with `Codec::ToJson(*this, ...)`.
    virtual Json ToJson() const;

private:
    std::string _fileName;
};
