// The lobby's share of the selection: it forwards each choice of the board to the bar and the panels.

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/extras/BoardChecks.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creaturecamp/CreatureCampRecords.h"
#include "scenes/Lobby.h"
#include "ui/hud/UIQuestButton.h"
#include "ui/selection/UICCObjectExtension.h"
#include "ui/selection/UIDescriptionBar.h"
#include "ui/selection/UIInventoryExtension.h"
#include "ui/selection/UIObjectExtension.h"

namespace {

/// The creature camp's question object may be thrown away only while there is more than one.
constexpr int CreatureCampQuestionObject = 390195901;

}  // namespace

// The bar is told first in each camp; the rest depends on camp and magnet. With the magnet on, the
// creature camp uses the same extension as the other camps. With it off, the creature camp turns
// to its own extension, and only for objects that have a creature object spec.
void Lobby::ShowObjectInfo(CampObjectBase& object) {
    if (_uiDescription) _uiDescription->ShowCampObjectInfo(object);

    if (CampEngine::CurrentCampType() != eCampType::SUB_CREATURE) {
        if (_isMagnetOn) ShowObjectExtensionUI(object);
        // This speaks only while the magnet is off, so its message never comes together with an
        // extension opened by the line above.
        TellMagnetWentOff(object);
        if (_uiDescription && _objectExtension && _objectExtension->IsTutorialArrowShown()) {
            _uiDescription->KeepLessonWords();
        }
        return;
    }
    if (_isCreatureCampMagnetOn) {
        ShowObjectExtensionUI(object);
        return;
    }
    const auto record = Global::SpecMgr().TryGetCreatureObjectSpec(object.ObjectID());
    if (!record || !_ccObjectExtension) return;
    // The question object never reaches the ordinary Show below. With one on the board nothing
    // opens; with two, the trash choice does.
    if (object.ObjectID() == CreatureCampQuestionObject) {
        const CampBase* camp = CampEngine::GetCamp();
        if (camp && camp->CountObject(CreatureCampQuestionObject) > 1) _ccObjectExtension->ShowTrashObject(object);
        return;
    }
    _ccObjectExtension->Show(object, *record);
}

void Lobby::ShowObjectInfo(const ObjectSpec& spec, int description) {
    if (_uiDescription) _uiDescription->ShowObjectInfo(spec, description);
}

void Lobby::ShowRoruzeInfo(RoruzeBase& creature) {
    if (_uiDescription) _uiDescription->ShowRoruzeInfo(creature);
}

void Lobby::ShowQuestInfo(CampObjectBase& object) {
    if (_uiDescription) _uiDescription->ShowQuestInfo(object);
}

void Lobby::CancelQuestInfo() {
    if (_uiDescription) _uiDescription->CancelQuestInfo();
}

bool Lobby::IsPartOfQuestInfo(const SceneObject& pressed) const {
    return _uiDescription && _uiDescription->IsPartOfQuestInfo(pressed);
}

// Ends the selection but leaves quest info alone; ClearInfo drops both.
void Lobby::CancelInfo() {
    if (_uiDescription) _uiDescription->CancelSelect();
    CancelObjectExtensionUI();
}

void Lobby::ClearInfo() {
    if (_uiDescription) {
        _uiDescription->CancelSelect();
        _uiDescription->CancelQuestInfo();
    }
    CancelObjectExtensionUI();
}

// An object that can't be moved is passed over: nothing opens for it, and an extension already
// open is not closed here.
void Lobby::ShowObjectExtensionUI(CampObjectBase& object) {
    if (_objectExtension && object.IsMoveable()) _objectExtension->Show(object);
}

bool Lobby::IsShowObjectExtensionUI() const {
    return _objectExtension && _objectExtension->IsShown();
}

// Either extension may be the open one, depending on camp and magnet, so both are hidden and
// callers need not know which.
void Lobby::CancelObjectExtensionUI() {
    if (_objectExtension) _objectExtension->Hide();
    if (_ccObjectExtension) _ccObjectExtension->Hide();
}

void Lobby::ShowFloatingObjectExtensionUI(const Handle<FloatingObj>& target) {
    if (!_objectExtension || !target || CampEngine::CurrentCampType() != eCampType::MAIN) return;
    if (_isMagnetOn && Utils::IsMagneticFloatingObject(target)) _objectExtension->Show(target);
}

bool Lobby::IsWhereThePutAwayQuestButtonStood(Vec2 screenPoint) const {
    return _isQuestButtonPutAway && _questButton && _questButton->StandsAt(screenPoint);
}

void Lobby::ResetExtensionUI() {
    if (_objectExtension) _objectExtension->ResetParent();
}

void Lobby::SetObjectExtensionTutorialArrow(bool enable) {
    if (_objectExtension) _objectExtension->SetTutorialArrow(enable);
}

void Lobby::ShowDescriptionBar(bool show) {
    if (_questButton) {
        // This must read the button's state before SetActive changes it. Hiding a visible button
        // sets the flag; a second hide finds the button inactive, yet the flag's old value keeps
        // it true; showing clears it. A button that was already inactive at the first hide leaves
        // it false, so IsWhereThePutAwayQuestButtonStood doesn't answer for it.
        _isQuestButtonPutAway = !show && (_isQuestButtonPutAway || _questButton->Object().IsActive());
        _questButton->Object().SetActive(show);
    }
    if (!_uiDescription) return;
    _uiDescription->Object().SetActive(show);
    if (show) _uiDescription->SetShowUIs();
}
