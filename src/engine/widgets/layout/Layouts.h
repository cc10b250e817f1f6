#pragma once

#include <span>
#include <vector>

#include "engine/widgets/WidgetComponent.h"

/// Places the active widgets among its children, whenever its tree is laid out: to move one freely, move a part
/// inside it. Their anchors become its top left corner.
///
/// Properties: `spacing`, `padding` ("left top right bottom"), `align` (an anchor's name; "center" by default), and
/// `fit` (see `ContentFit`).
class LayoutGroup : public WidgetComponent {
public:
    void Arrange() final;

protected:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;

    Vec2 Spacing() const { return _rules.spacing; }
    /// With y down, as slots are measured.
    Vec2 Alignment() const { return {_rules.alignment.x, 1 - _rules.alignment.y}; }

private:
    struct Rules {
        Vec2 spacing{0};
        Borders padding;
        Vec2 alignment{0.5f};
        ContentFit fit;
    };

    /// A slot for each child, packed from (0, 0) with y down.
    virtual std::vector<Rect> Pack(std::span<Widget* const> children, Vec2 room) const = 0;

    Rules _rules;
};

/// Children one after another, each with its own size or its share (`grow`) of what is left.
///
/// Properties: `expand`, which makes each child as broad as the line.
class LineLayout : public LayoutGroup {
protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Configure(const Properties& properties) override;
    std::vector<Rect> Pack(std::span<Widget* const> children, Vec2 room) const override;

    int _axis;
    bool _expands = false;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From the top down.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Equal cells, row by row. A last row that is not full follows the alignment.
///
/// Properties: `cellSize`, `columns` (as many as fit by default).
class GridLayout final : public LayoutGroup {
private:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    std::vector<Rect> Pack(std::span<Widget* const> children, Vec2 room) const override;

    Vec2 _cellSize{100};
    int _columns = 0;
};
