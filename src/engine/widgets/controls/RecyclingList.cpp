/*
 * Keeps the begin and end of every cell along the scroll axis, but holds live objects only for the
 * indices inside the window. Measure puts the shown cells away and asks the source for count and
 * sizes; ShowCellsInSight then compares the scroll position with those extents, retires what has
 * left and asks the source for what has entered. The source answers by way of TakeCell, which ends
 * in TakeCopyOf and reuses a spare cell or clones the prototype. Extents must be current before
 * cells are shown, so Arrange and JumpToDataIndex do a pending reload first.
 */
#include "engine/widgets/controls/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/WidgetProperties.h"

REGISTER_COMPONENT(ListCell);
REGISTER_COMPONENT(RecyclingList);

namespace {

/// A cell of which less than this shows is not in sight, so that rounding adds none.
constexpr float Sliver = 0.01f;

}  // namespace

void RecyclingList::ReloadData() {
    Measure();
    SetScrollPosition(0);
    ShowCellsInSight();
}

void RecyclingList::ReloadKeepingPosition() {
    // Read before Measure, which changes the content's length. SetScrollPosition clamps it
    // afterwards, so a list that has become shorter stops at its new end.
    const float position = ScrollPosition();
    Measure();
    SetScrollPosition(position);
    ShowCellsInSight();
}

void RecyclingList::RefreshActiveCellViews() {
    for (const Handle<ListCell>& cell : ActiveCells()) {
        if (cell) cell->RefreshCellView();
    }
}

// Binary search for the first cell that ends past the window's start. With cells of 100, spacing
// 10 and no padding, the extents are 0 to 100, 110 to 210 and 220 to 320; at position 105 the
// first end beyond 105.01 is 210, so the answer is 1.
int RecyclingList::StartDataIndex() {
    const auto first = std::ranges::upper_bound(_extents, ScrollPosition() + Sliver, {}, &Extent::end);
    return NearestIndex(static_cast<int>(first - _extents.begin()));
}

int RecyclingList::EndDataIndex() {
    const auto beyond =
        std::ranges::lower_bound(_extents, ScrollPosition() + ViewLength() - Sliver, {}, &Extent::begin);
    return NearestIndex(static_cast<int>(beyond - _extents.begin()) - 1);
}

std::vector<Handle<ListCell>> RecyclingList::ActiveCells() const {
    std::vector<Handle<ListCell>> cells;
    for (const auto& [index, cell] : _shown) {
        if (cell) cells.push_back(cell);
    }
    return cells;
}

Handle<ListCell> RecyclingList::CellAt(int dataIndex) const {
    const auto found = _shown.find(dataIndex);
    return found == _shown.end() ? nullptr : found->second;
}

float RecyclingList::ScrollPositionOf(int dataIndex) const {
    // The first cell's place is 0, with the padding before it in sight.
    return _extents.empty() ? 0 : _extents[NearestIndex(dataIndex)].begin - _extents.front().begin;
}

void RecyclingList::JumpToDataIndex(int dataIndex, float cellOffset) {
    // Measure also clears the flag; otherwise the next Arrange would reload and throw this
    // position back to 0.
    if (_needsReload) Measure();
    if (_extents.empty()) return;
    const Extent& extent = _extents[NearestIndex(dataIndex)];
    SetScrollPosition(ScrollPositionOf(dataIndex) + cellOffset * (extent.end - extent.begin));
    ShowCellsInSight();
}

void RecyclingList::Arrange() {
    if (_needsReload) ReloadData();
    ScrollView::Arrange();
    ShowCellsInSight();
}

int RecyclingList::NearestIndex(int dataIndex) const {
    // For an empty list min gives -1 and max lifts it to 0, so callers that index the extents
    // check for emptiness first.
    return std::max(std::min(dataIndex, NumberOfCells() - 1), 0);
}

void RecyclingList::Measure() {
    _needsReload = false;
    for (const auto& [index, cell] : std::exchange(_shown, {})) PutAway(cell);
    _extents.clear();

    const int count = _sourceLife.IsAlive() ? _source->GetNumberOfCells(*this) : 0;
    float end = Along({_padding.left, _padding.top});
    for (int i = 0; i < count; ++i) {
        const float begin = i == 0 ? end : end + _spacing;
        end = begin + std::max(_source->GetCellViewSize(*this, i), 0.0f);
        _extents.push_back({begin, end});
    }
    Content().SetSize(Vec2(end + Along({_padding.right, _padding.bottom})));
}

void RecyclingList::ShowCellsInSight() {
    if (_extents.empty()) return;
    const int first = StartDataIndex();
    const int last = EndDataIndex();
    // Walks a copy, because erasing an entry from the map under iteration would invalidate the
    // iterator.
    for (const auto& [index, cell] : std::map(_shown)) {
        if (index >= first && index <= last) continue;
        _shown.erase(index);
        PutAway(cell);
    }

    for (int i = first; i <= last && i < NumberOfCells(); ++i) {
        // Entered first, so that a cell that fails is asked for only once.
        if (_sourceLife.IsAlive() && _shown.try_emplace(i).second) {
            // TakeCopyOf is told only the prototype, so the index reaches it through this field.
            _requestedIndex = i;
            const Handle<ListCell> cell = _source->GetCellView(*this, i);
            _shown[i] = cell;
        }
        // Cells already in sight are placed again too, since SlotOf depends on the content's size.
        if (const Handle<ListCell> cell = CellAt(i)) cell->GetWidget().Occupy(SlotOf(i));
    }
}

ListCell& RecyclingList::TakeCopyOf(const ListCell& prototype) {
    const auto spare = std::ranges::find_if(
        _spare, [&](const Handle<ListCell>& cell) { return cell && cell->_prototype == &prototype; });
    Handle<ListCell> cell;
    if (spare == _spare.end()) {
        cell = prototype.Object().Clone(Content().Object()).GetComponent<ListCell>();
        cell->_prototype = &prototype;
    } else {
        cell = *spare;
        _spare.erase(spare);
    }
    cell->_dataIndex = _requestedIndex;
    cell->GetWidget().Occupy(SlotOf(_requestedIndex));
    cell->Object().SetActive(true);
    return *cell;
}

void RecyclingList::PutAway(Handle<ListCell> cell) {
    ListCell* used = cell.Get();
    if (!used) return;
    used->Object().Recycle();
    _spare.emplace_back(used);
}

Rect RecyclingList::SlotOf(int dataIndex) {
    const Extent extent = _extents.at(dataIndex);
    const Vec2 size = Content().Size();
    if (Direction() == Axis::Horizontal) return {{extent.begin, _padding.top}, {extent.end, size.y - _padding.bottom}};
    return {{_padding.left, extent.begin}, {size.x - _padding.right, extent.end}};
}

void RecyclingList::Configure(const Properties& properties) {
    ScrollView::Configure(properties);
    properties.Read("spacing", _spacing);
    ReadBorders(properties, "padding", _padding);
    properties.Read("snaps", _snaps);
}

// A cell's start wins only when strictly nearer than the best so far. With starts 0, 110 and 220
// and an end of 200, position 170 rests at 200 and 140 at 110.
float RecyclingList::RestingPlace(float position) {
    if (!_snaps || _extents.empty()) return position;
    // The nearest cell's start, or the end of the list, where the last cell ends at the window's end.
    float nearest = MaxScrollPosition();
    for (int index = 0; index < NumberOfCells(); ++index) {
        const float start = ScrollPositionOf(index);
        if (std::abs(start - position) < std::abs(nearest - position)) nearest = start;
    }
    return nearest;
}

void RecyclingList::Bind() {
    ScrollView::Bind();
    // A clone, or a new life, has cells that it knows nothing about.
    if (const Handle<SceneObject> content = Object().Find("content")) {
        for (SceneObject* cell : content->Children()) cell->DestroyImmediate();
    }
    // These handles lead to destroyed cells; without extents the list counts as empty until it is
    // loaded again.
    _shown.clear();
    _spare.clear();
    _extents.clear();
}
