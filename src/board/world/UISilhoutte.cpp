/*
 * Decides how the markers over silhouettes look and what a press on them does. In the two
 * give-and-open markers, `UpdateStatus` turns the host's saved silhouette into a status, `LookOf`
 * turns that into a look and `Apply` draws it. A press acts on the status stored by then, so a
 * change on the board counts only after the next `UpdateStatus`. The host and the skin may come in
 * either order, since setting either one refreshes the marker. The creature statue's marker works
 * nothing out: its owner sets the status and the action.
 */
#include "board/world/UISilhoutte.h"

#include <optional>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/ObjectPopups.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/PlayerPrefsManager.h"
#include "core/ServiceSlot.h"
#include "core/language/LocalizationText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/controls/Button.h"
#include "save/objects/SCampObjectData.h"

REGISTER_COMPONENT(UISilhoutte);
REGISTER_COMPONENT(UIEventRewardSilhoutte);
REGISTER_COMPONENT(UICreatureSilhouette);

namespace {

constexpr int GiveTextCreatureCamp = 510427;
constexpr int GiveText = 510239;
constexpr char DontShowDonationPopup[] = "dont_show_donation_popup";

/// How a marker looks in each state.
struct MarkerLook {
    bool isShown = false;
    bool isGiveShown = false;
    bool isOpenShown = false;
    SkinColorType color = SkinColorType::BLACK;
};

// `NONE` and `NoTarget` fall to the default look: nothing shown and a black figure. `TargetExists`
// names no colour, so its figure stays black too; only `ReadyToOpen` brings the normal colours.
MarkerLook LookOf(eShilhoutteUIStatus status) {
    switch (status) {
        case eShilhoutteUIStatus::ReadyToOpen:
            return {.isShown = true, .isOpenShown = true, .color = SkinColorType::NORMAL};
        case eShilhoutteUIStatus::TargetExists: return {.isShown = true, .isGiveShown = true};
        default: return {};
    }
}

// A host that stands on no cell counts as being on usable land.
bool IsOnUnusableLand(const CampObjectBase& host) {
    const CampCell* cell = host.Campcell();
    return cell && (cell->IsRequiredHeal() || cell->IsDeactivated());
}

/// The state that the host's saved silhouette asks for; none while there is no record to read.
template <typename Exists>
std::optional<eShilhoutteUIStatus> StatusOf(const CampObjectBase* host, const SilhouetteDataToSave* silhouette,
                                            Exists exists) {
    // An empty result differs from `NoTarget`: the callers then leave the marker as it was, while
    // `NoTarget` hides it.
    if (!host || !host->Data() || !silhouette) return std::nullopt;
    // Asked before the board is searched, so a silhouette that has its target stays ready to open
    // even when no such object stands in the camp.
    if (silhouette->IsTargetGiven()) return eShilhoutteUIStatus::ReadyToOpen;
    const CampBase* camp = CampEngine::GetCamp();
    return camp && exists(*camp, silhouette->ContainedID()) ? eShilhoutteUIStatus::TargetExists
                                                            : eShilhoutteUIStatus::NoTarget;
}

void Apply(SceneObject& marker, SceneObject& give, SceneObject& open, const Handle<ObjectSkin>& figure,
           const MarkerLook& look) {
    marker.SetActive(look.isShown);
    give.SetActive(look.isGiveShown);
    open.SetActive(look.isOpenShown);
    // The skin may not have been set yet; `SetTargetSkin` updates the status again, which colours
    // it then.
    if (figure) figure->SetSkinColor(look.color);
}

}  // namespace

// On the main board and in the creature camp.

void UISilhoutte::Bind() {
    _btnUpgrade = Require<Button>("btnUpgrade");
    _goGive = Require("goGive");
    _goOpen = Require("goOpen");
}

void UISilhoutte::OnRecycle() {
    _currentStatus = eShilhoutteUIStatus::NONE;
    // The label found for the last life is kept, so its remembered string is forgotten to make the
    // next `SetUIText` write it again.
    _shownStringID = 0;
    Clear();
}

void UISilhoutte::SetObjectInfo(CampObjectBase& hostobj, Callback<> giveCallBack, Callback<> openCallBack) {
    _hostobj = hostobj;
    _giveCallback = std::move(giveCallBack);
    _openCallback = std::move(openCallBack);
    _btnUpgrade->OnClick.Add(this, &UISilhoutte::OnClickUpgrade);
    UpdateStatus();
}

// Leaves the status and the drawn look as they are. With no host, a later `UpdateStatus` changes
// nothing, and with empty callbacks there is nothing left to give or open.
void UISilhoutte::Clear() {
    if (_btnUpgrade) _btnUpgrade->OnClick.Remove(this, &UISilhoutte::OnClickUpgrade);
    _giveCallback = {};
    _openCallback = {};
    _hostobj = nullptr;
    _silHouette = nullptr;
}

void UISilhoutte::SetTargetSkin(ObjectSkin& skin) {
    _silHouette = skin;
    UpdateStatus();
}

void UISilhoutte::UpdateStatus() {
    const CampObjectBase* host = _hostobj.Get();
    const SilhouetteDataToSave* saved = host && host->Data() ? host->Data()->SilhouetteData.get() : nullptr;
    const auto status =
        StatusOf(host, saved, [](const CampBase& camp, int id) { return camp.IsObjectExistsWithOutStatue(id); });
    if (!status) return;
    // The land overrides the record: on a cell that still needs healing or is deactivated, even a
    // silhouette ready to open is hidden and ignores presses.
    _currentStatus = IsOnUnusableLand(*host) ? eShilhoutteUIStatus::NoTarget : *status;
    Apply(Object(), *_goGive, *_goOpen, _silHouette, LookOf(_currentStatus));
    if (_currentStatus == eShilhoutteUIStatus::TargetExists) {
        SetUIText(CampEngine::CurrentCampType() == eCampType::SUB_CREATURE ? GiveTextCreatureCamp : GiveText);
    }
}

void UISilhoutte::SetUIText(int stringID) {
    if (!_giveTxt) _giveTxt = _goGive->GetComponentInChildren<LocalizationText>(Search::All);
    // Updates come often with the same text, so the label is written only when the string changes:
    // 510239 twice in a row sets it once.
    if (!_giveTxt || _shownStringID == stringID) return;
    _shownStringID = stringID;
    _giveTxt->SetStringID(stringID);
}

void UISilhoutte::OnClickUpgrade() {
    switch (_currentStatus) {
        case eShilhoutteUIStatus::ReadyToOpen:
            if (_openCallback) _openCallback();
            return;
        case eShilhoutteUIStatus::TargetExists: break;
        default: return;
    }
    // Only the creature camp asks before giving, and only while the saved preference is 0;
    // elsewhere, or once it is set, the press gives at once.
    if (CampEngine::CurrentCampType() != eCampType::SUB_CREATURE ||
        PlayerPrefsManager::GetInt(DontShowDonationPopup, 0) != 0) {
        if (_giveCallback) _giveCallback();
        return;
    }
    // The give callback goes to the popup instead of being called here, so giving waits on the
    // popup; with no popup service the press does nothing.
    if (ObjectPopups* popups = ServiceSlot<ObjectPopups>::Get()) popups->ConfirmDonation(_giveCallback);
}

// The event camp's reward silhouettes.

void UIEventRewardSilhoutte::Bind() {
    _btnUpgrade = Require<Button>("btnUpgrade");
    _goGive = Require("goGive");
    _goOpen = Require("goOpen");
    // Subscribed here and not in `SetObjectInfo`, which is why this class's `Clear` leaves the
    // button alone.
    _btnUpgrade->OnClick.Add(this, &UIEventRewardSilhoutte::OnClickUpgrade);
}

void UIEventRewardSilhoutte::OnRecycle() {
    _currentStatus = eShilhoutteUIStatus::NONE;
    Clear();
}

void UIEventRewardSilhoutte::SetObjectInfo(CampObjectBase& hostobj, Callback<> giveCallBack, Callback<> openCallBack) {
    _hostobj = hostobj;
    _giveCallback = std::move(giveCallBack);
    _openCallback = std::move(openCallBack);
    UpdateStatus();
}

void UIEventRewardSilhoutte::Clear() {
    _giveCallback = {};
    _openCallback = {};
    _hostobj = nullptr;
    _silHouette = nullptr;
}

void UIEventRewardSilhoutte::SetTargetSkin(ObjectSkin& skin) {
    _silHouette = skin;
    UpdateStatus();
}

void UIEventRewardSilhoutte::UpdateStatus() {
    const CampObjectBase* host = _hostobj.Get();
    const SilhouetteDataToSave* saved = host && host->Data() ? host->Data()->EventRewardSilhouetteData.get() : nullptr;
    // Unlike the board's marker, this one counts a target only on an active cell, and it leaves
    // the give text as it is.
    const auto status = StatusOf(
        host, saved, [](const CampBase& camp, int id) { return camp.IsObjectExists(id, /*activeCellOnly=*/true); });
    if (!status) return;
    _currentStatus = IsOnUnusableLand(*host) ? eShilhoutteUIStatus::NoTarget : *status;
    Apply(Object(), *_goGive, *_goOpen, _silHouette, LookOf(_currentStatus));
}

void UIEventRewardSilhoutte::OnClickUpgrade() {
    // A ready marker without an open callback falls through to the next test, which its status
    // fails, so nothing is given by mistake.
    if (_currentStatus == eShilhoutteUIStatus::ReadyToOpen && _openCallback) return _openCallback();
    if (_currentStatus == eShilhoutteUIStatus::TargetExists && _giveCallback) _giveCallback();
}

// The creature camp's statues.

void UICreatureSilhouette::Bind() {
    _btnUnLock = Optional<Button>("btnUnLock");
    if (_btnUnLock) _btnUnLock->OnClick.Add(this, &UICreatureSilhouette::OnClickUnLock);
}

void UICreatureSilhouette::OnRecycle() {
    _currentStatus = eCCSilhoutteUIStatus::NONE;
    _openCallback = {};
}

void UICreatureSilhouette::SetStatus(eCCSilhoutteUIStatus status) {
    _currentStatus = status;
    // Switches the component's own object, so the marker and its button go out of sight together
    // in any other state.
    Object().SetActive(status == eCCSilhoutteUIStatus::READY_TO_OPEN);
}

void UICreatureSilhouette::OnClickUnLock() {
    if (_currentStatus != eCCSilhoutteUIStatus::READY_TO_OPEN) return;
    if (ObjectPopups* popups = ServiceSlot<ObjectPopups>::Get()) {
        // The action is looked up when the popup confirms, not at the press: one replaced
        // meanwhile runs in its new form, and one dropped by `OnRecycle` does not run.
        popups->ConfirmAreaUnlock({this, &UICreatureSilhouette::OnConfirmed});
    }
}

void UICreatureSilhouette::OnConfirmed() {
    if (_openCallback) _openCallback();
}
