/*
 * Puts two questions into one popup: SetObject picks the panel and the title by mode, and both
 * panels confirm through the same OnConfirm. The mode does not change what the buttons run, so the
 * caller must pass a success callback that fits it.
 */
#include "ui/popups/objects/PopupObjectSell.h"

#include "board/objects/CampObjectBase.h"
#include "core/language/LocalizationText.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(PopupObjectSell);

namespace {

constexpr int SellTitle = 610600;
constexpr int DumpTitle = 610606;

}  // namespace

void PopupObjectSell::Bind() {
    _icons.Bind(Object());
    _title = Require("ribbon")->GetComponentInChildren<LocalizationText>(Search::All);
    _sellPanel = Require("sellPanel");
    _dumpPanel = Require("dumpPanel");
    BindButton("buttonSell", &PopupObjectSell::OnConfirm);
    BindButton("buttonDump", &PopupObjectSell::OnConfirm);
    BindButtons("buttonCancel", &PopupObjectSell::OnClose);
    BindButton("close", &PopupObjectSell::OnClose);
}

void PopupObjectSell::SetObject(MODE mode, CampObjectBase& object, Callback<> onSuccess, Callback<> onFail) {
    _mode = mode;
    _succesCallback = std::move(onSuccess);
    _failCallback = std::move(onFail);
    _icons.Show(object);
    _sellPanel->SetActive(mode == MODE::SELL);
    _dumpPanel->SetActive(mode == MODE::DUMP);
    _title->SetStringID(mode == MODE::SELL ? SellTitle : DumpTitle);
}

void PopupObjectSell::OnConfirm() {
    Hide();
    // Emptying the member before the call lets the callback open this popup again through
    // SetObject and keep what it stored.
    std::exchange(_succesCallback, {})();
}

void PopupObjectSell::OnClose() {
    Hide();
    std::exchange(_failCallback, {})();
}
