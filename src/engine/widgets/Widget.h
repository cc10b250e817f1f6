#pragma once

#include <cstdint>
#include <optional>

#include "engine/drawing/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Anchors.h"

/// The rectangle of an object under a `Canvas`, anchored in that of the nearest widget above it.
///
/// The pivot lies at the object's position, and that position stays the object's own: code, tweens and animations may
/// set it directly. The widget only shifts it when its anchors move.
///
/// Properties, also on the element of any `WidgetComponent`: `anchor` (a name, which sets the pivot to the same
/// place, or "minX minY maxX maxY"), `pivot`, `position` (from the anchor), `size`, `margins` ("left top right
/// bottom"); in a layout, `grow` and `ignoreLayout`.
class Widget final : public Component {
public:
    /// The object's widget, which is added if it has none.
    static Widget& Of(SceneObject& object);

    const Anchors& GetAnchors() const { return _shape.anchors; }
    /// Keeps the pivot and the anchored position.
    void SetAnchors(const Anchors& anchors);
    /// In fractions of the rectangle, from its bottom left.
    Vec2 Pivot() const { return _shape.pivot; }
    void SetPivot(Vec2 pivot);
    /// Taken off the parent's rectangle before the anchors are applied.
    const Borders& Margins() const { return _shape.margins; }
    void SetMargins(const Borders& margins);

    /// From the anchor to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    /// The same, for a widget that only `part` places, as a scroll view its content: only the tree below `part` is
    /// laid out again for it.
    void SetAnchoredPositionWithin(Vec2 position, SceneObject& part);

    Vec2 Size() const;
    /// Has no effect along an axis that stretches.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, _shape.size.y}); }
    void SetHeight(float height) { SetSize({_shape.size.x, height}); }

    /// In the object's own space.
    Rect LocalRect() const;
    /// Under a screen canvas, the world's units are the screen's pixels.
    Rect WorldRect() const { return Object().LocalToWorld().Bounds(LocalRect()); }

    /// This widget's share of the room that is left in a row or column, in place of a size of its own.
    float Grow() const { return _shape.grow; }
    bool IgnoresLayout() const { return _shape.ignoresLayout; }
    void SetIgnoresLayout(bool ignores);
    /// For layouts: covers `slot`, which is measured from the parent's top left corner with y down.
    void Occupy(const Rect& slot);

    /// Lays out this widget and all below it at once, even while inactive. Otherwise that happens late in each frame.
    void RebuildLayout();
    /// Catches up with a parent that has changed.
    void FollowAnchors();

    void Configure(const Properties& properties) override;

private:
    struct Shape {
        Anchors anchors;
        Vec2 pivot{0.5f};
        Vec2 size{100};
        Borders margins;
        float grow = 0;
        bool ignoresLayout = false;
    };

    void CopyState(const Component& original) override;
    void Bind() override;
    void OnParentChanged(Keep keep) override;
    void OnActivityChanged(bool active) override;
    void OnLocalPositionChanged() override;
    void OnChildrenChanged() override;

    /// The nearest widget above this object, if any.
    const Widget* Above() const;
    Rect ParentRect() const;
    Rect AnchorRect() const;
    Vec2 AnchorPoint() const;
    void FollowAnchorsOfTree();
    void RequestLayout() const;

    Shape _shape;
    /// In the parent's space, as it was when the anchors were last followed.
    std::optional<Vec2> _anchorPoint;
    /// While it is moved by `SetAnchoredPositionWithin`.
    bool _isMovedWithinPart = false;
    /// The widget above as last found, and the shape of the tree then: a stretched widget's size asks its parent's,
    /// so a layout would otherwise walk up the tree again for every widget at every level.
    mutable const Widget* _above = nullptr;
    mutable std::optional<std::uint64_t> _aboveShape;
};
