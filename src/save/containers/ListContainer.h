#pragma once

#include <memory>
#include <string>

#include "save/containers/ContainerBase.h"

/// A container that is a list of the things on or over the board.
template <class Record>
struct ListContainer : ContainerBase {
    void Clear() override { Datas.clear(); }
    int Count() const override { return static_cast<int>(Datas.size()); }
    std::string ToString() const override { return DescribeRecords(Datas); }

    /// Does not check for a repeat.
    void Add(std::shared_ptr<Record> data) {
        if (data) Datas.push_back(std::move(data));
    }

    /// Also clears a record that was listed. The pointer is a copy because the caller's may be the list's own.
    void Remove(std::shared_ptr<Record> data) {
        if (RecordLists::RemoveFirst(Datas, data)) data->Clear();
    }

    RecordList<Record> Datas;

protected:
    explicit ListContainer(std::string_view fileName) : ContainerBase(fileName) {}
};
