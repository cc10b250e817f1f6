#pragma once

#include <string>

#include "engine/widgets/WidgetComponent.h"

class ScrollView;

/// Marks the ends of a scrolling list beyond which more of it lies: its part "moreBefore" shows while the content
/// runs on past the window's top or left edge, "moreAfter" while it runs on past the other. A card cut at the edge
/// then reads as the first of more, not as a card that did not fit. Either part may be left out. A part that is a
/// button moves the list a page its way when tapped, and so keeps the tap from the card beneath it.
///
/// Properties: `list`, the name of the scrolling view below it ("list" by default).
class ScrollMarks final : public WidgetComponent {
private:
    /// Less than this beyond an edge is the spring of a drag's end or the rounding of a layout, not more to see.
    static constexpr float Slack = 2;

    void Configure(const Properties& properties) override;
    void Bind() override;
    void LateUpdate() override;
    void PageBack();
    void PageOn();

    std::string _listName = "list";
    Handle<ScrollView> _list;
    Handle<SceneObject> _moreBefore;
    Handle<SceneObject> _moreAfter;
};
