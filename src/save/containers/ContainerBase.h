#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/codec/Describe.h"
#include "save/containers/RecordLists.h"

// The saved state is a tree of plain records under thirteen containers. A record's field list is its stored form, so
// fields are only ever added at its end and keep their spelling. A record that a container holds directly is never
// null, also after loading.

/// One of the thirteen parts of the saved state, each stored under a key of its own.
class ContainerBase {
public:
    virtual ~ContainerBase() = default;

    /// The storage key. It is not part of the stored form.
    const std::string& FileName() const { return _fileName; }
    void SetFileName(std::string name) { _fileName = std::move(name); }

    /// Goes back to a new player's state.
    virtual void Clear() = 0;
    /// The number of objects, creatures or bubbles, for the three containers that are lists of them.
    virtual int Count() const { return 0; }
    virtual std::string ToString() const { return _fileName; }

    static const Codec::UnionType& CodecUnion();

protected:
    explicit ContainerBase(std::string_view fileName) : _fileName(fileName) {}

private:
    std::string _fileName;
};

/// A saved record that can describe and reset itself.
class SerializeDataBase {
public:
    virtual ~SerializeDataBase() = default;

    /// For developers' logs.
    virtual std::string ToString() const = 0;
    virtual void Clear() = 0;

protected:
    SerializeDataBase() = default;
};

/// Gives a record a `Clone` that follows its field list, so that no field can be forgotten.
template <class Self>
struct Cloneable {
    /// A copy of the stored fields that shares nothing with this record.
    std::shared_ptr<Self> Clone() const {
        auto copy = std::make_shared<Self>();
        Codec::CopyValue(Codec::RefTo(static_cast<const Self&>(*this)), Codec::RefTo(*copy));
        return copy;
    }
};

/// The records' descriptions, a line each.
template <class Record>
std::string DescribeRecords(const RecordList<Record>& records) {
    std::string text;
    for (const auto& record : records) text += record->ToString() + " \n";
    return text;
}
