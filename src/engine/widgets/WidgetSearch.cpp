#include "engine/widgets/WidgetSearch.h"

#include "base/text/Text.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/layout/Layouts.h"

namespace {

bool IsHiddenFromAbove(const Widget& widget) {
    const Vec2 centre = widget.WorldRect().Centre();
    bool isWithinClips = true;
    for (Handle<SceneObject> object = widget.Object(); object; object = object->Parent()) {
        const bool clips = isWithinClips && WidgetTree::StyleOf(*object).clips;
        if (clips && !Widget::Of(*object).WorldRect().Contains(centre)) return true;
        const Handle<Canvas> canvas = object->GetComponent<Canvas>();
        if (!canvas) continue;
        if (isWithinClips && !canvas->IsEnabled()) return true;
        if (canvas->DrawsItsTree()) isWithinClips = false;
    }
    return false;
}

/// A text laid in a row that it runs out of: grown to its words, it pushes itself or its neighbours past the row's
/// ends, as a long translation does in the row of a button, though its own box holds it.
bool SpillsOutOfItsRow(const Label& label) {
    constexpr float Tolerance = 2;
    const Handle<SceneObject> parent = label.Object().Parent();
    if (!parent || !parent->GetComponent<RowLayout>()) return false;
    const Rect own = label.GetWidget().WorldRect();
    const Rect row = Widget::Of(*parent).WorldRect();
    return own.min.x < row.min.x - Tolerance || own.max.x > row.max.x + Tolerance;
}

/// The picture that a text is written on: the nearest one above it, past the plain widgets that only hold things
/// within it, as the holder of an event's own art and name on a button does. A holder set out of the picture, as a
/// balance placed over a panel's edge, stands on its own.
Handle<Image> PictureUnder(const Label& label) {
    constexpr float Tolerance = 2;
    for (Handle<SceneObject> above = label.Object().Parent(); above; above = above->Parent()) {
        if (const Handle<Image> picture = above->GetComponent<Image>()) return picture;
        const Handle<SceneObject> next = above->Parent();
        if (!next || above->GetComponent<Graphic>() || above->GetComponent<Canvas>()) return nullptr;
        const Rect held = Widget::Of(*above).WorldRect();
        const Rect holder = Widget::Of(*next).WorldRect();
        if (glm::any(glm::lessThan(held.min, holder.min - Tolerance)) ||
            glm::any(glm::greaterThan(held.max, holder.max + Tolerance))) {
            return nullptr;
        }
    }
    return nullptr;
}

/// A text written on a panel or a button that runs past the panel's edges, as a long word does on a small button,
/// though its own box, made wider than the button, holds it. The outline counts at the ends of the lines, where it
/// reaches past the letters; above and below, the lines' own room holds it.
bool RunsOffItsPanel(const Label& label) {
    constexpr float Tolerance = 2;
    const Handle<Image> panel = PictureUnder(label);
    if (!panel || !panel->GetSprite().IsSliced() || !panel->IsEnabled()) return false;
    Rect shown = label.ShownRect();
    shown.min.x -= label.OutlineSpread();
    shown.max.x += label.OutlineSpread();
    const Rect text = label.Object().LocalToWorld().Bounds(shown);
    const Rect edges = panel->GetWidget().WorldRect();
    return text.min.x < edges.min.x - Tolerance || text.max.x > edges.max.x + Tolerance ||
           text.min.y < edges.min.y - Tolerance || text.max.y > edges.max.y + Tolerance;
}

/// The canvas that draws the object: its nearest one that draws a tree of its own.
const Canvas* DrawingCanvasOf(SceneObject& object) {
    for (Handle<SceneObject> above = object; above; above = above->Parent()) {
        const Handle<Canvas> canvas = above->GetComponent<Canvas>();
        if (canvas && canvas->DrawsItsTree()) return canvas.Get();
    }
    return nullptr;
}

/// A catcher drawn clear, as the one behind an open menu, takes a press without hiding what lies under it.
bool IsDrawnClear(const SceneObject& cover) {
    constexpr float Unseen = 0.02f;
    const Handle<Graphic> graphic = cover.GetComponent<Graphic>();
    return graphic && graphic->GetColor().a < Unseen;
}

/// Whether a canvas drawn above the widget's own takes a press at its centre, as a popup does over the HUD: the
/// player does not see the widget there, though it is active and on the screen.
bool IsUnderACanvasAbove(const Widget& widget) {
    const Handle<SceneObject> cover = WidgetSearch::CoverOf(widget);
    if (cover && IsDrawnClear(*cover)) return false;
    const Canvas* own = DrawingCanvasOf(widget.Object());
    const Canvas* covering = cover ? DrawingCanvasOf(*cover) : nullptr;
    if (!own || !covering || own == covering) return false;
    for (const Canvas* canvas : WidgetSystem::Current().CanvasesFromTop()) {
        if (canvas == covering) return true;
        if (canvas == own) return false;
    }
    return false;
}

}  // namespace

std::vector<Handle<Label>> WidgetSearch::SeenLabels() {
    std::vector<Handle<Label>> labels = World::Current().Scenes().FindAll<Label>();
    std::erase_if(labels,
                  [](const Handle<Label>& label) { return !label->IsEnabled() || !IsSeen(label->GetWidget()); });
    return labels;
}

bool WidgetSearch::IsSeen(const Widget& widget) {
    return IsVisible(widget) && !IsUnderACanvasAbove(widget);
}

bool WidgetSearch::HasPath(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == path;
    if (object.Name() != path.substr(slash + 1)) return false;
    for (Handle<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        if (HasPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

Handle<Widget> WidgetSearch::FindVisible(std::string_view path) {
    return FindVisible(path, World::Current().Scenes().FindAll<Widget>());
}

Handle<Widget> WidgetSearch::FindVisible(std::string_view path, std::span<const Handle<Widget>> among) {
    Handle<Widget> covered;
    for (const Handle<Widget>& widget : among) {
        if (!HasPath(widget->Object(), path) || !IsVisible(*widget)) continue;
        if (!CoverOf(*widget)) return widget;
        covered = widget;
    }
    return covered;
}

bool WidgetSearch::IsVisible(const Widget& widget) {
    const std::optional<Vec2> centre = ScreenCentre(widget);
    const Rect screen{Vec2(0), Vec2(World::Current().ScreenSize())};
    return widget.Object().IsActive() && centre && screen.Contains(*centre) && !widget.WorldRect().IsEmpty() &&
           WidgetTree::StyleOf(widget.Object()).opacity > 0 && !IsHiddenFromAbove(widget);
}

std::optional<Vec2> WidgetSearch::ScreenCentre(const Widget& widget) {
    const Handle<Canvas> canvas = widget.Object().GetComponentInParents<Canvas>();
    return canvas ? canvas->ToScreen(widget.WorldRect().Centre()) : std::nullopt;
}

Handle<SceneObject> WidgetSearch::CoverOf(const Widget& widget) {
    const std::optional<Vec2> centre = ScreenCentre(widget);
    const Handle<SceneObject> hit = centre ? WidgetSystem::Current().HitTest(*centre) : nullptr;
    // A label lets the press through to the button or panel that it is on, and that is no cover.
    const bool isOwn = hit && (hit->IsWithin(widget.Object()) || widget.Object().IsWithin(*hit));
    return isOwn ? nullptr : hit;
}

std::vector<Handle<Label>> WidgetSearch::OverflowingLabels() {
    std::vector<Handle<Label>> labels = SeenLabels();
    std::erase_if(labels, [](const Handle<Label>& label) {
        return !label->Overflows() && !SpillsOutOfItsRow(*label) && !RunsOffItsPanel(*label);
    });
    return labels;
}

std::vector<Handle<Label>> WidgetSearch::LabelsAtTheirSmallest() {
    std::vector<Handle<Label>> labels = SeenLabels();
    std::erase_if(labels, [](const Handle<Label>& label) { return !label->IsAtSmallestSize() || label->Overflows(); });
    return labels;
}

std::vector<Handle<Label>> WidgetSearch::LabelsShrunkBelow(float share) {
    std::vector<Handle<Label>> labels = SeenLabels();
    std::erase_if(labels, [share](const Handle<Label>& label) {
        const bool isShrunk = label->IsBestFit() && label->ShownFontSize() < share * label->MaxFontSize();
        return !isShrunk || label->IsAtSmallestSize() || label->Overflows();
    });
    return labels;
}

float WidgetSearch::ShownPixelSize(const Label& label) {
    return label.ShownFontSize() * glm::length(label.Object().LocalToWorld().yAxis);
}

std::vector<Handle<Label>> WidgetSearch::LabelsSmallerThan(float pixels) {
    std::vector<Handle<Label>> labels = SeenLabels();
    std::erase_if(labels, [pixels](const Handle<Label>& label) {
        const Handle<Canvas> canvas = label->Object().GetComponentInParents<Canvas>();
        return !canvas || !canvas->IsInScreenSpace() || Text::TrimView(label->Text()).empty() ||
               ShownPixelSize(*label) >= pixels;
    });
    return labels;
}
