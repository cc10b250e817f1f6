#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/widgets/Widget.h"

class Label;

/// Finds widgets as a player sees them, for tests and for pointing at things.
namespace WidgetSearch {

/// Whether the object has this name or path, where each step of a path may be at any depth below the one before.
bool HasPath(const SceneObject& object, std::string_view path);
/// A visible widget with this name or path. Of several, the first that is not covered.
Handle<Widget> FindVisible(std::string_view path);
/// The same among these widgets only, for one who looks for several things on a screen that stands still.
Handle<Widget> FindVisible(std::string_view path, std::span<const Handle<Widget>> among);

/// Active on a running canvas, not faded out, and with its centre on the screen and inside every clip.
bool IsVisible(const Widget& widget);
/// Visible and not under a popup: what a player sees, as the labels below.
bool IsSeen(const Widget& widget);
/// In the screen's pixels. None when it is on no canvas, or no camera shows it.
std::optional<Vec2> ScreenCentre(const Widget& widget);
/// What would take a press at the widget's centre in its place; empty when it is not covered.
Handle<SceneObject> CoverOf(const Widget& widget);

/// The labels that a player sees: enabled, visible, and not under a popup.
std::vector<Handle<Label>> SeenLabels();

/// The fit checks below look at the labels that a player sees.
/// The visible labels whose text does not fit, in their own box, in the row that lays them out or on the panel that
/// it is written on.
std::vector<Handle<Label>> OverflowingLabels();
/// The visible labels that fit only at the smallest size that they may shrink to.
std::vector<Handle<Label>> LabelsAtTheirSmallest();
/// The visible labels shrunk below this share of their design's size to fit, short of their smallest size: such a
/// text reads clearly smaller than its neighbours.
std::vector<Handle<Label>> LabelsShrunkBelow(float share);

/// How high a label's letters stand on the screen, in pixels. For a label on a screen canvas only.
float ShownPixelSize(const Label& label);
/// The labels of the screen's canvases that a player sees with words smaller than this many pixels: on a small
/// screen, or in a window shrunk to fit one, such words are hard to read whatever size they were designed at.
std::vector<Handle<Label>> LabelsSmallerThan(float pixels);

}  // namespace WidgetSearch
