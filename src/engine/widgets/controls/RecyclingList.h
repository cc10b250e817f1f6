#pragma once

#include <map>
#include <vector>

#include "engine/widgets/controls/ScrollView.h"

class RecyclingList;

/// One entry of a `RecyclingList`. Out of sight it is recycled like any pooled object, so it listens in `Bind`.
class ListCell : public WidgetComponent {
public:
    int DataIndex() const { return _dataIndex; }
    /// Shows its data anew.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;

    int _dataIndex = 0;
    /// Only compared, never followed.
    const ListCell* _prototype = nullptr;
};

/// What a `RecyclingList` shows.
class ListSource {
public:
    virtual ~ListSource() = default;

    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    /// Along the list's direction.
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    /// Fills a cell from `list.TakeCell`. An empty handle leaves a gap.
    virtual Handle<ListCell> GetCellView(RecyclingList& list, int dataIndex) = 0;
};

/// A row or column of any length that has objects only for the cells in sight. Cells are as broad as the list.
///
/// One that `snaps` comes to rest with a cell at its start, so that a window as long as a whole number of cells cuts
/// none of them in two.
///
/// Properties: `spacing`, `padding` ("left top right bottom"), `snaps`, and those of `ScrollView`.
class RecyclingList final : public ScrollView {
public:
    /// The source is an `Owner` too, and is asked only while it lives. The list loads by the end of the frame.
    template <std::derived_from<ListSource> T>
    void SetSource(T* source) {
        _source = source;
        _sourceLife = source->Life();
        _needsReload = true;
    }

    /// For `GetCellView`: an active copy of `prototype`, usually an inactive part of the same template.
    template <std::derived_from<ListCell> T>
    T& TakeCell(const T& prototype) {
        return static_cast<T&>(TakeCopyOf(prototype));
    }

    /// Asks the source for everything again, and goes back to the start.
    void ReloadData();
    void ReloadKeepingPosition();
    void RefreshActiveCellViews();

    int NumberOfCells() const { return static_cast<int>(_extents.size()); }
    /// The first and last cell in sight; 0 in an empty list.
    int StartDataIndex();
    int EndDataIndex();
    std::vector<Handle<ListCell>> ActiveCells() const;
    /// Empty when that cell is out of sight.
    Handle<ListCell> CellAt(int dataIndex) const;

    /// Where a cell begins. An index outside the list stands for the nearest cell.
    float ScrollPositionOf(int dataIndex) const;
    /// Puts a cell at the window's start, scrolled past by `cellOffset` of its size, as far as the content allows.
    void JumpToDataIndex(int dataIndex, float cellOffset = 0);

    void Arrange() override;

private:
    struct Extent {
        float begin;
        float end;
    };

    void Configure(const Properties& properties) override;
    void Bind() override;
    float RestingPlace(float position) override;

    ListCell& TakeCopyOf(const ListCell& prototype);
    void Measure();
    void ShowCellsInSight();
    void PutAway(Handle<ListCell> cell);
    Rect SlotOf(int dataIndex);
    int NearestIndex(int dataIndex) const;

    ListSource* _source = nullptr;
    Lifetime _sourceLife;
    bool _needsReload = false;
    int _requestedIndex = 0;
    float _spacing = 0;
    Borders _padding;
    bool _snaps = false;
    std::vector<Extent> _extents;
    std::map<int, Handle<ListCell>> _shown;
    std::vector<Handle<ListCell>> _spare;
};
