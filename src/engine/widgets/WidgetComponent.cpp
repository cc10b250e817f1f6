/*
 * Ties a component to its object's `Widget`, passing on template values and layout requests.
 */
#include "engine/widgets/WidgetComponent.h"

#include "engine/widgets/WidgetTree.h"

Widget& WidgetComponent::GetWidget() const {
    // Looked up on first use, so it works before `Configure` or `Bind` has run.
    if (!_widget) _widget = Widget::Of(Object());
    return *_widget;
}

void WidgetComponent::Configure(const Properties& properties) {
    GetWidget().Configure(properties);
}

void WidgetComponent::Bind() {
    GetWidget().FollowAnchors();
}

void WidgetComponent::RequestLayout() const {
    WidgetTree::RequestLayout(Object());
}

void WidgetComponent::OnRunningChanged(bool /*running*/) {
    RequestLayout();
}

void ContentFit::Apply(Widget& widget, Vec2 contentSize) const {
    // A direction that does not fit keeps its size.
    if (width) widget.SetWidth(contentSize.x);
    if (height) widget.SetHeight(contentSize.y);
}
