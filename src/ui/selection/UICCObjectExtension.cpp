/*
 * Runs a floating panel of quick actions that follows one selected object of the creature camp.
 * Show and ShowTrashObject both go through Attach, which stores the object in _currentObject and
 * subscribes to its events; LateUpdate then keeps the panel on the object. The click handlers act
 * on that same handle, and selling or trashing may pass through a popup that calls back into the
 * panel. Hide undoes Attach, whether the object's event or its disappearance ends the selection.
 */
#include "ui/selection/UICCObjectExtension.h"

#include "analytics/AppEventManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CreatureCamp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/extras/skills/CampSkillFX.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/land/CreatureDyeConsume.h"
#include "board/rewards/Wallet.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/services/FirebaseWrapper.h"
#include "data/specs/creaturecamp/CreatureCampRecords.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/objects/PopupObjectSell.h"
#include "ui/selection/ObjectSale.h"
#include "ui/selection/UIDescriptionBar.h"

REGISTER_COMPONENT(UICCObjectExtension);

namespace {

constexpr char PauseEffect[] = "Eff_CC_Pause_1";
constexpr float PauseEffectSeconds = 1;

}  // namespace

void UICCObjectExtension::Bind() {
    _btnFlip = Require("btnFlip");
    _btnPause = Require("btnPause");
    _btnDye = Require("btnDye");
    _btnSell = Require("btnSell");
    _dyeColor = Require<Image>("btnDye/dyeColor");
    _iconPause = Require("iconPause");
    _iconSell = Require("btnSell/iconSell");
    _iconTrash = Require("btnSell/iconTrash");
    _name = Require<Label>("namePlate/objectName");
    Require<Button>("btnFlip")->OnClick.Add(this, &UICCObjectExtension::OnClickFlip);
    Require<Button>("btnPause")->OnClick.Add(this, &UICCObjectExtension::OnClickPause);
    Require<Button>("btnDye")->OnClick.Add(this, &UICCObjectExtension::OnClickDye);
    Require<Button>("btnSell")->OnClick.Add(this, &UICCObjectExtension::OnClickSell);
}

// Unsubscribes from the previous object before the handle is overwritten, so at most one object
// notifies the panel, and attaching the same object again does not subscribe twice. Placing the
// panel here keeps it from appearing at the last object's spot before the first LateUpdate. An
// object without a design record gets an empty name.
void UICCObjectExtension::Attach(CampObjectBase& object) {
    if (_currentObject) _currentObject->NotificationObjectEvt.Remove(this, &UICCObjectExtension::OnObjectEvent);
    _currentObject = Handle<CampObjectBase>(object);
    object.NotificationObjectEvt.Add(this, &UICCObjectExtension::OnObjectEvent);
    Object().SetPosition(object.Pivot().Position());
    _name->SetText(object.Spec() ? UIDescriptionBar::NameAndLevel(*object.Spec()) : std::string());
}

// The object must have its design record, since the price is read from it. A statue gets neither
// pause, dye nor sell, but may still be flipped if the record allows it.
void UICCObjectExtension::Show(CampObjectBase& object, const SubCreatureObjSpec& record) {
    const bool isStatue = object.IsStatueObject();
    Attach(object);

    _btnFlip->SetActive(record.IsFlippable);
    _btnPause->SetActive(object.HasChargeBehaviour() && !isStatue);

    const bool dyeable = IsDyeable(object);
    if (dyeable) {
        // A colour that does not parse leaves the swatch as it was.
        if (const auto colour = Color::TryParse(fmt::format("#{}", record.DyeColor_1))) _dyeColor->SetColor(*colour);
    }
    _btnDye->SetActive(dyeable && !isStatue);
    _iconPause->SetActive(!isStatue && object.GetChargePause());

    const int price = object.Spec()->Price;
    // The price picks the face of the button: 50 shows it with the sell icon, 0 with the trash
    // icon, and -1 hides it.
    _btnSell->SetActive(price >= 0 && !isStatue);
    _iconSell->SetActive(!isStatue && price > 0);
    _iconTrash->SetActive(!isStatue && price == 0);
    Object().SetActive(true);
}

// Sets each button and icon outright, because the panel is reused and an earlier Show may have
// left others on.
void UICCObjectExtension::ShowTrashObject(CampObjectBase& object) {
    Attach(object);
    _btnFlip->SetActive(false);
    _btnPause->SetActive(false);
    _btnDye->SetActive(false);
    _iconPause->SetActive(false);
    _btnSell->SetActive(true);
    _iconSell->SetActive(false);
    _iconTrash->SetActive(true);
    Object().SetActive(true);
}

// Does nothing on a panel that is already hidden, so it may be called repeatedly. The listener
// goes before the handle is cleared, as removing it needs the object.
void UICCObjectExtension::Hide() {
    if (!Object().IsActiveSelf()) return;
    if (_currentObject) _currentObject->NotificationObjectEvt.Remove(this, &UICCObjectExtension::OnObjectEvent);
    _currentObject = nullptr;
    Object().SetActive(false);
}

void UICCObjectExtension::LateUpdate() {
    // Catches an object that went away without an event that ends the selection.
    if (!_currentObject) {
        Hide();
        return;
    }
    Object().SetPosition(_currentObject->Pivot().Position());
}

void UICCObjectExtension::OnObjectEvent(CampObjectBase&, EVT_OBJECT event) {
    if (EndsSelection(event)) Hide();
}

// Decides both whether the dye button shows and whether its click counts. The object must sit in a
// usable cell, be moveable, and have a consume behaviour that is a CreatureDyeConsume; any other
// kind makes the cast come back empty.
bool UICCObjectExtension::IsDyeable(const CampObjectBase& object) {
    const CampCell* cell = object.Campcell();
    if (!cell || cell->IsEmptyAndActive() || cell->IsLocked() || cell->IsObjectHeldByAreaDeadCell()) return false;
    if (!object.IsMoveable() || !object.HasConsumeBehaviour()) return false;
    return static_cast<bool>(object.GetConsumeBehaviour().As<CreatureDyeConsume>());
}

bool UICCObjectExtension::GetObjectInfo(const CampObjectBase& object, int& objectID, int& chainID,
                                        std::string& chainName) {
    return ObjectSale::GetObjectInfo(object, objectID, chainID, chainName);
}

// The buttons. Each taps first, through the buttons' own sound.

void UICCObjectExtension::OnClickFlip() {
    if (!_currentObject) return;
    _currentObject->SetLookInverted();
    CampEngine::DeselectCurrentObject();
    if (CreatureCamp* camp = CampEngine::Mod_CampMgr().GetCreatureCamp()) camp->AddRotatingEventCount();
}

void UICCObjectExtension::OnClickPause() {
    if (!_currentObject) return;
    CampObjectBase& object = *_currentObject;
    // The state changes first, so that GetChargePause below picks the animation for the new state:
    // a pause just switched on plays "CC_menu_Select_on".
    object.SetChargePause();
    if (object.HasChargeBehaviour()) {
        const auto effect =
            CampEngine::Mod_SkillMgr().AddCampFX(PauseEffect, PauseEffectSeconds, object.GetCenterPosition());
        if (effect) {
            if (const Handle<Animator> animator = effect->GetAnimator()) {
                animator->Play(object.GetChargePause() ? "CC_menu_Select_on" : "CC_menu_Select_off");
            }
        }
    }
    CampEngine::DeselectCurrentObject();
}

void UICCObjectExtension::OnClickDye() {
    // Tested again because the object's cell may have changed since Show set the button.
    if (!_currentObject || !IsDyeable(*_currentObject)) return;
    if (const auto dye = _currentObject->GetConsumeBehaviour().As<CreatureDyeConsume>()) dye->DoPaint();
}

// A price of 30 sells at once unless the record asks for confirmation; a price of 0 always asks,
// in DUMP mode. The confirming callbacks read _currentObject again when the player answers, so
// they check it themselves.
void UICCObjectExtension::OnClickSell() {
    if (!_currentObject) return;
    CampObjectBase& object = *_currentObject;
    const auto& spec = *object.Spec();
    auto& popups = PopupManager::Instance();
    if (spec.Price >= 1) {
        if (!spec.IsNeedConfirmToSell) return OnSellConfirmed();
        popups.Show<PopupObjectSell>(E_Resource::PopupObjectSell)
            ->SetObject(PopupObjectSell::MODE::SELL, object, {this, &UICCObjectExtension::OnSellConfirmed},
                        {this, &UICCObjectExtension::OnSellCanceled});
    } else {
        popups.Show<PopupObjectSell>(E_Resource::PopupObjectSell)
            ->SetObject(PopupObjectSell::MODE::DUMP, object, {this, &UICCObjectExtension::OnTrashConfirmed},
                        {this, &UICCObjectExtension::OnSellCanceled});
    }
}

void UICCObjectExtension::OnSellCanceled() {
    CampEngine::DeselectCurrentObject();
}

void UICCObjectExtension::OnSellConfirmed() {
    // Each step leaves a letter, so that a crash report shows how far the sale came.
    std::string steps = "OnSellConfirmed Step ";
    // A copy of its own, since Hide clears _currentObject if the sale's event ends the selection
    // midway.
    const Handle<CampObjectBase> object = _currentObject;
    try {
        // A letter is added before the work it stands for: a throw in EarnCoins leaves "abc", one
        // in Sell "abcd".
        steps += 'a';
        if (!object) {
            Hide();
            return;
        }
        steps += 'b';
        // The id and the amount are taken before Sell, after which the object may be gone; the
        // report at the end still needs both.
        const int objectID = object->ObjectID();
        const int amount = ObjectSale::SaleCoins(*object);
        steps += 'c';
        Wallet::EarnCoins(amount, "SellObject");
        steps += 'd';
        object->Sell();
        // Sell may have removed the object, so the handle is tested again before the event and the
        // deselection.
        if (object) {
            object->OnObjectEvt(EVT_OBJECT::SOLD);
            CampEngine::ForceDeselectObject(object);
        }
        steps += 'e';
        AppEventManager::Instance().SendCCObjectSoldOrTrashAppEvent(objectID, amount);
        steps += " END";
    } catch (const std::exception& error) {
        // The keys are set before the exception is logged, so that they go with its report. The
        // exception ends here and does not reach the caller.
        FirebaseWrapper::SetCustomKey("UICCObjectExtension / Log", steps);
        FirebaseWrapper::SetCustomKey("UICCObjectExtension / currentObject",
                                      object ? object->Object().Name() : std::string("null"));
        SRLog::LogException(error);
    }
}

// Unlike a sale, the event goes out before the object is removed, while listeners can still look
// at it. Either step may end the object, hence the test before each next one.
void UICCObjectExtension::OnTrashConfirmed() {
    const Handle<CampObjectBase> object = _currentObject;
    if (!object) {
        Hide();
        return;
    }
    const int objectID = object->ObjectID();
    object->OnObjectEvt(EVT_OBJECT::DISCARD);
    if (object) object->Trash();
    if (object) CampEngine::ForceDeselectObject(object);
    // Shares the sale's report; the amount is 0 because trashing pays nothing.
    AppEventManager::Instance().SendCCObjectSoldOrTrashAppEvent(objectID, 0);
}
