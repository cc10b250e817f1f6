/*
 * Shows an object's icons and keeps the caller's two callbacks until a button press picks one of
 * them.
 */
#include "ui/popups/objects/PopupObjectConsume.h"

#include "board/objects/CampObjectBase.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(PopupObjectConsume);

void PopupObjectConsume::Bind() {
    _icons.Bind(Object());
    BindButton("buttonConsume", &PopupObjectConsume::OnConfirm);
    BindButton("buttonCancel", &PopupObjectConsume::OnClose);
    BindButton("close", &PopupObjectConsume::OnClose);
}

void PopupObjectConsume::SetObject(CampObjectBase& object, Callback<> onSuccess, Callback<> onFail) {
    _succesCallback = std::move(onSuccess);
    _failCallback = std::move(onFail);
    _icons.Show(object);
}

void PopupObjectConsume::OnConfirm() {
    Hide();
    // The member is emptied before the callback runs, so a callback that calls SetObject again
    // keeps the new one it stored.
    std::exchange(_succesCallback, {})();
}

void PopupObjectConsume::OnClose() {
    Hide();
    std::exchange(_failCallback, {})();
}
