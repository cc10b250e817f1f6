/*
 * Walks the objects under a canvas recursively to lay them out, paint them and find what lies
 * under a point. Painting and hit testing hand a style down by value and restyle it at each
 * object, while StyleOf gathers the same style from above for a walk that starts partway down.
 * Both follow the same rule about inner canvases, and hit testing runs in the reverse of the
 * painting order, so that what was painted last is found first. Layout requests climb to the
 * outermost canvas, which holds them until the layout pass takes them.
 */
#include "engine/widgets/WidgetTree.h"

#include "base/Guard.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/RenderSystem.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/Control.h"

namespace {

/// By index, because a list adds cells while it is arranged.
template <typename T, typename Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
    for (size_t i = 0; i < object.Components().size(); ++i) {
        T* component = CachedCast<T>(object.Components()[i].get());
        if (component && component->IsEnabled()) visit(*component);
    }
}

template <typename Visit>
void ForEachActiveChild(const SceneObject& object, Visit visit) {
    // The count is read again on each round, so children that a visit appends are visited too.
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveSelf()) visit(object.Child(i));
    }
}

WidgetStyle Restyled(WidgetStyle style, const SceneObject& object) {
    // Clipping and zoom belong to one object and start afresh, while the rest is inherited. The
    // list's view already carries a parent's zoom: if 0.9 were inherited as well, a child would be
    // drawn at 0.81.
    style.clips = false;
    style.zoom = 1;
    ForEachEnabled<WidgetComponent>(object, [&](const WidgetComponent& component) { component.Restyle(style); });
    return style;
}

// A canvas that draws its own tree is walked as a root of its own, and a disabled one hides
// everything below it.
bool IsPartOfOuterCanvas(const SceneObject& object) {
    const Handle<Canvas> canvas = object.GetComponent<Canvas>();
    return !canvas || (canvas->IsEnabled() && !canvas->DrawsItsTree());
}

void Arrange(SceneObject& object) {
    ForEachEnabled<WidgetComponent>(object, [](WidgetComponent& component) { component.Arrange(); });
}

// Children go first, so that a parent which sizes itself to its content reads finished sizes.
void SizeFromLeaves(SceneObject& object) {
    ForEachActiveChild(object, SizeFromLeaves);
    Arrange(object);
}

void PlaceFromRoot(SceneObject& object) {
    if (const Handle<Widget> widget = object.GetComponent<Widget>()) widget->FollowAnchors();
    Arrange(object);
    ForEachActiveChild(object, PlaceFromRoot);
    // A child that wraps knows its height only now that it has its width.
    if (object.ChildCount() > 0) Arrange(object);
}

class TreePainter {
public:
    explicit TreePainter(DrawList& list) : _list(list) {}

    void Paint(SceneObject& object, const WidgetStyle& style) {
        if (style.opacity <= 0) return;
        const Handle<Widget> widget = object.GetComponent<Widget>();
        if (!widget) return PaintContents(object, style);

        // Sprites gathered so far lie beneath this widget, so they are drawn before its view,
        // opacity and clip take hold.
        PaintFigure();
        const Affine outerView = _list.View();
        const float outerOpacity = _list.Opacity();
        const float outerShade = _list.Shade();
        if (style.zoom != 1) {
            // Scales about the widget's centre: with the centre at 100 and a zoom of 0.9 the shift
            // is 10, so 100 stays at 100 and 110 comes to 109.
            const Vec2 centre = widget->WorldRect().Centre();
            _list.SetView(outerView * Affine::From(centre * (1 - style.zoom), 0, Vec2(style.zoom)));
        }
        _list.SetOpacity(style.opacity);
        _list.SetShade(style.shade);
        if (style.clips) _list.PushClip(widget->LocalRect(), object.LocalToWorld());

        PaintContents(object, style);
        // The last sprites inside must be drawn while this widget's clip and opacity still apply.
        PaintFigure();

        if (style.clips) _list.PopClip();
        _list.SetOpacity(outerOpacity);
        _list.SetShade(outerShade);
        _list.SetView(outerView);
    }

private:
    void PaintContents(SceneObject& object, const WidgetStyle& style) {
        ForEachEnabled<WidgetComponent>(object, [&](WidgetComponent& component) {
            Guard("drawing a widget", [&] { component.Draw(_list, style); });
        });
        ForEachEnabled<Renderer>(object, [&](Renderer& renderer) {
            // A canvas is a renderer too, but its tree is painted by this walk and must not join a
            // figure.
            if (!CachedCast<Canvas>(&renderer)) _figure.push_back(&renderer);
        });
        ForEachActiveChild(object, [&](SceneObject& child) {
            if (IsPartOfOuterCanvas(child)) Paint(child, Restyled(style, child));
        });
    }

    /// Sprites with no widget between them make one figure, whose parts keep their own sorting.
    void PaintFigure() {
        if (!_figure.empty()) RenderSystem::DrawSorted(std::exchange(_figure, {}), _list);
    }

    DrawList& _list;
    std::vector<Renderer*> _figure;
};

// Takes a point of the world and needs a widget on the object. A scale of zero has no inverse, so
// such an object covers nothing.
bool Covers(const SceneObject& object, Vec2 point) {
    const Vec2 scale = object.Scale();
    if (scale.x == 0 || scale.y == 0) return false;
    return object.GetComponent<Widget>()->LocalRect().Contains(object.LocalToWorld().Inverse().Apply(point));
}

SceneObject* TopmostAt(SceneObject& object, const WidgetStyle& style, Vec2 point) {
    if (!style.blocksHits || (style.clips && !Covers(object, point))) return nullptr;
    bool isLetThrough = false;
    ForEachEnabled<WidgetComponent>(
        object, [&](const WidgetComponent& component) { isLetThrough |= component.LetsThroughAt(point); });
    if (isLetThrough) return nullptr;
    // Later siblings are painted over earlier ones, and children over their parent, so they are
    // asked in that order.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        SceneObject& child = object.Child(i);
        if (!child.IsActiveSelf() || !IsPartOfOuterCanvas(child)) continue;
        if (SceneObject* hit = TopmostAt(child, Restyled(style, child), point)) return hit;
    }
    bool blocks = false;
    ForEachEnabled<WidgetComponent>(object, [&](const WidgetComponent& component) {
        // A picture blocks only where the style lets pictures block, but a control that blocks
        // hits does so regardless.
        blocks |= component.BlocksHits() && (style.picturesBlockHits || CachedCast<const Control>(&component));
    });
    return blocks && Covers(object, point) ? &object : nullptr;
}

}  // namespace

WidgetStyle WidgetTree::StyleOf(const SceneObject& object) {
    const Handle<SceneObject> parent = object.Parent();
    return Restyled(parent ? StyleOf(*parent) : WidgetStyle{}, object);
}

void WidgetTree::LayOut(SceneObject& root) {
    SizeFromLeaves(root);
    PlaceFromRoot(root);
}

void WidgetTree::RequestLayout(const SceneObject& object) {
    if (Canvas* outermost = OutermostCanvasOf(object)) outermost->RequestLayout();
}

void WidgetTree::RequestLayoutBelow(SceneObject& part) {
    if (Canvas* outermost = OutermostCanvasOf(part)) outermost->RequestLayoutBelow(part);
}

Canvas* WidgetTree::OutermostCanvasOf(const SceneObject& object) {
    Canvas* outermost = nullptr;
    // Climbs to the very top without stopping at the first canvas, since a higher one replaces it.
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        if (Canvas* canvas = at->GetComponent<Canvas>().Get()) outermost = canvas;
    }
    return outermost;
}

void WidgetTree::Draw(SceneObject& root, DrawList& list) {
    // A style only ever lowers the opacity, so a root that fades itself out shows nothing, whatever stands above it.
    if (Restyled(WidgetStyle{}, root).opacity <= 0) return;
    // The full style is used here, so a canvas sorted by itself still fades with the objects above
    // it.
    TreePainter(list).Paint(root, StyleOf(root));
}

SceneObject* WidgetTree::HitTest(SceneObject& root, Vec2 point) {
    return TopmostAt(root, StyleOf(root), point);
}
