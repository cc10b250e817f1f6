/*
 * Arranges a widget's children in lines or grids. Arrange collects the children that take part,
 * has the subclass's Pack give each a slot measured from (0, 0), applies the fit to the packed
 * size, and then moves all slots together to their aligned place inside the padding. Pack must
 * return one slot per child in the same order, because Arrange pairs them by index.
 */
#include "engine/widgets/layout/Layouts.h"

#include <algorithm>

#include "base/Maths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/WidgetProperties.h"

REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);

void LayoutGroup::Arrange() {
    std::vector<Widget*> children;
    for (const SceneObject* child : Object().Children()) {
        Widget* widget = child->IsActiveSelf() ? child->GetComponent<Widget>().Get() : nullptr;
        if (widget && !widget->IgnoresLayout()) children.push_back(widget);
    }

    const Vec2 before(_rules.padding.left, _rules.padding.top);
    const Vec2 padding = before + Vec2(_rules.padding.right, _rules.padding.bottom);
    const std::vector<Rect> slots = Pack(children, GetWidget().Size() - padding);
    Vec2 content(0);
    for (const Rect& slot : slots) content = glm::max(content, slot.max);
    _rules.fit.Apply(GetWidget(), content + padding);

    // The size is read again, so that a size set by the fit counts. With width 200, padding 10 on
    // both sides, content 100 and centring, the left edge is 10 + (200 - 20 - 100) * 0.5 = 50.
    const Vec2 corner = before + (GetWidget().Size() - padding - content) * Alignment();
    for (size_t i = 0; i < children.size(); ++i) children[i]->Occupy({slots[i].min + corner, slots[i].max + corner});
}

void LayoutGroup::Configure(const Properties& properties) {
    WidgetComponent::Configure(properties);
    properties.Read("spacing", _rules.spacing);
    ReadBorders(properties, "padding", _rules.padding);
    ReadAlignment(properties, _rules.alignment);
    ReadFit(properties, _rules.fit);
}

void LayoutGroup::CopyState(const Component& original) {
    _rules = static_cast<const LayoutGroup&>(original)._rules;
}

void LineLayout::Configure(const Properties& properties) {
    LayoutGroup::Configure(properties);
    properties.Read("expand", _expands);
}

std::vector<Rect> LineLayout::Pack(std::span<Widget* const> children, Vec2 room) const {
    const int across = 1 - _axis;
    const float gap = Spacing()[_axis];
    // One gap is added up front because the loop takes one off per child, though n children have n
    // - 1 gaps between them.
    float spare = room[_axis] + gap;
    float shares = 0;
    float breadth = _expands ? room[across] : 0;
    for (const Widget* child : children) {
        spare -= gap + (child->Grow() > 0 ? 0 : child->Size()[_axis]);
        shares += child->Grow();
        if (!_expands) breadth = std::max(breadth, child->Size()[across]);
    }

    std::vector<Rect> slots;
    Vec2 corner(0);
    for (const Widget* child : children) {
        Vec2 size = child->Size();
        // Room 300, gap 10, one child of 100 and two growing by 1 and 3 leave 180, shared as 45
        // and 135. When nothing is left, growing children get length 0 and the others keep their
        // size.
        if (child->Grow() > 0) size[_axis] = std::max(spare, 0.0f) * child->Grow() / shares;
        if (_expands) size[across] = breadth;
        corner[across] = (breadth - size[across]) * Alignment()[across];
        slots.push_back(Rect::FromSize(corner, size));
        corner[_axis] += size[_axis] + gap;
    }
    return slots;
}

void GridLayout::Configure(const Properties& properties) {
    LayoutGroup::Configure(properties);
    properties.Read("cellSize", _cellSize);
    properties.Read("columns", _columns);
}

void GridLayout::CopyState(const Component& original) {
    LayoutGroup::CopyState(original);
    const auto& grid = static_cast<const GridLayout&>(original);
    _cellSize = grid._cellSize;
    _columns = grid._columns;
}

std::vector<Rect> GridLayout::Pack(std::span<Widget* const> children, Vec2 room) const {
    const int count = static_cast<int>(children.size());
    const Vec2 step = _cellSize + Spacing();
    // The last column needs no spacing after it, so one is added to the room: 320 wide with cells
    // of 100 and spacing 10 gives 330 / 110 = 3.
    const int fitting = std::max(Maths::FloorToInt((room.x + Spacing().x) / step.x), 1);
    // Columns beyond the number of children would count as unfilled places. Without children this
    // is 0, but then the loop that divides by it does not run.
    const int columns = std::min(_columns > 0 ? _columns : fitting, count);

    std::vector<Rect> slots;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Five children in three columns leave one place unfilled in the second row, which
        // centring shifts by half a step; full rows give 0.
        const int unfilled = std::max((row + 1) * columns - count, 0);
        const Vec2 place = Vec2(i % columns, row) + Vec2(unfilled, 0) * Alignment();
        slots.push_back(Rect::FromSize(place * step, _cellSize));
    }
    return slots;
}
