/*
 * Switches two optional marks on and off from the list's scroll position in each late update, and
 * turns clicks on those that are buttons into page moves of the list.
 */
#include "engine/widgets/controls/ScrollMarks.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"

REGISTER_COMPONENT(ScrollMarks);

void ScrollMarks::Configure(const Properties& properties) {
    WidgetComponent::Configure(properties);
    properties.Read("list", _listName);
}

void ScrollMarks::Bind() {
    WidgetComponent::Bind();
    _list = Require<ScrollView>(_listName);
    _moreBefore = Optional("moreBefore");
    _moreAfter = Optional("moreAfter");
    if (const Handle<Button> back = Optional<Button>("moreBefore")) back->OnClick.Add(this, &ScrollMarks::PageBack);
    if (const Handle<Button> on = Optional<Button>("moreAfter")) on->OnClick.Add(this, &ScrollMarks::PageOn);
}

void ScrollMarks::LateUpdate() {
    const float position = _list->ScrollPosition();
    // With a maximum of 200, both marks show at position 100; at 1 the one before is hidden, and
    // at 199 the one after.
    if (_moreBefore) _moreBefore->SetActive(position > Slack);
    if (_moreAfter) _moreAfter->SetActive(position < _list->MaxScrollPosition() - Slack);
}

void ScrollMarks::PageBack() {
    _list->ScrollPages(-1);
}

void ScrollMarks::PageOn() {
    _list->ScrollPages(1);
}
