/*
 * `Update` compares the popup that holds this part with the current one, and `Restyle` makes the
 * part invisible and untouchable while they differ.
 */
#include "ui/popups/ShownOnTopPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(ShownOnTopPopup);

void ShownOnTopPopup::Update() {
    const Handle<PopupManager> popups = PopupManager::Registered();
    const Handle<AbstractPopup> own = Object().GetComponentInParents<AbstractPopup>();
    const Handle<AbstractPopup> top = popups ? popups->CurrentPopup() : nullptr;
    // Without a manager, an owner or a current popup the part counts as uncovered.
    _isCovered = own && top && top != own;
}

void ShownOnTopPopup::Restyle(WidgetStyle& style) const {
    if (!_isCovered) return;
    style.opacity = 0;
    style.blocksHits = false;
    style.isInteractable = false;
}
