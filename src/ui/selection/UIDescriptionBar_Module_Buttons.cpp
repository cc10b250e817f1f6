/*
 * Decides which action buttons the current board selection gets and carries out their clicks.
 * SetButtonsForObject and SetButtonsForCreature each begin with Cancel, then store a mode and a
 * handle to the selected thing and switch the single buttons on or off. The click handlers read
 * that same mode or handle later and check it before they act, since the selection can end between
 * showing a button and pressing it. Changes to the info or inventory button finish in
 * ArrangeRoundButtons, which sizes the column they share. Bind must have found the widgets before
 * the other methods run.
 */
#include "analytics/AppEventManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/services/InventoryIsland.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/containers/DimensionConsume.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/strings/ObjectNames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "net/NetworkManager.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/chain/PopupChainInfo.h"
#include "ui/popups/objects/PopupObjectSell.h"
#include "ui/selection/ObjectSale.h"
#include "ui/selection/UIDescriptionBar.h"

REGISTER_COMPONENT(UIDescriptionBar_Module_Buttons);

namespace {

Vec3 ScreenPointOf(const Button& button) {
    return button.Object().Position();
}

/// The gap between two buttons of the row, as its layout spaces them.
constexpr float ButtonSpacing = 8;
/// A round button alone in its column, and each of two stacked in it (with the column's spacing they fill the bar's
/// height inside its frame).
constexpr float RoundButtonSize = 52;
constexpr float StackedRoundButtonSize = 44;

}  // namespace

void UIDescriptionBar_Module_Buttons::Bind() {
    _btnShowInfo = Require<Button>("btnShowInfo");
    _btnTrash = Require<Button>("btnTrash");
    _btnSell = Require<Button>("btnSell");
    _textPrice = Require<Label>("btnSell/row/price");
    _buttonInventory = Require<Button>("buttonInventory");
    _roundButtons = Require("roundButtons");
    // The one part looked up as optional: a layout may lack it, so each use below tests the
    // pointer first.
    _objTouchBlock = Optional("touchBlock");
}

void UIDescriptionBar_Module_Buttons::Init() {
    // The exchange sets the flag and returns its old value, so a second call leaves here. Without
    // it the handlers would be added again and one click would run them twice.
    if (std::exchange(_isInited, true)) return;
    _btnShowInfo->OnClick.Add(this, &UIDescriptionBar_Module_Buttons::OnBtnShowInfo);
    _btnTrash->OnClick.Add(this, &UIDescriptionBar_Module_Buttons::OnBtnTrash);
    _btnSell->OnClick.Add(this, &UIDescriptionBar_Module_Buttons::OnBtnSell);
    _buttonInventory->OnClick.Add(this, &UIDescriptionBar_Module_Buttons::OnClickInventory);
}

void UIDescriptionBar_Module_Buttons::ShowRow(bool show) {
    Object().SetActive(show);
}

void UIDescriptionBar_Module_Buttons::SetButtonsForObject(CampObjectBase& object) {
    // Clears what the previous selection left, a creature handle included, so that at most one of
    // the two handles is set. It also hides the row, which is why ShowRow follows it.
    Cancel();
    _currentMode = E_DESCTYPE::OBJECT;
    _currentObject = Handle<CampObjectBase>(object);
    ShowRow(true);

    const ObjectSale::Offer offer = ObjectSale::OfferFor(ObjectSale::FactsOf(object));
    _btnSell->Object().SetActive(offer.sell);
    _btnTrash->Object().SetActive(offer.trash);
    if (_objTouchBlock) _objTouchBlock->SetActive(offer.backdrop);
    _textPrice->SetText(std::to_string(offer.price));

    const auto user = Global::DataMgr().CurUserData();
    // With no user loaded the level counts as 0, which differs from 1, so the info button then
    // depends on the spec's flag alone.
    const int missionLevel = user ? user->Missionlevel : 0;
    _btnShowInfo->Object().SetActive(missionLevel != 1 && object.Spec()->IsShowChainList);

    // The camp type is tested first, so the inventory module is asked for on the main camp only.
    // Each condition must hold: an egg, a creature house, a DIMENSION consumable or an object with
    // a quest behaviour gets no store button even while the inventory is open.
    const bool storable = CampEngine::CurrentCampType() == eCampType::MAIN &&
                          CampModuleRegistry::Running<InventoryIsland>().IsOpen() &&
                          object.ChainType() != eChainType::EGG && !IsCreatureHouseChain(object.ChainType()) &&
                          object.ConsumeType() != eConsumeType::DIMENSION && !object.HasQuestBehaviour();
    _buttonInventory->Object().SetActive(storable);
    ArrangeRoundButtons();
}

// Reads the buttons' own active flags, so it has to run after they are set. With both on, each is
// 44 so that two fit in the column; with one on, it is 52; with none, the column itself is
// switched off and takes no width in ShownWidth.
void UIDescriptionBar_Module_Buttons::ArrangeRoundButtons() {
    const bool info = _btnShowInfo->Object().IsActiveSelf();
    const bool store = _buttonInventory->Object().IsActiveSelf();
    _roundButtons->SetActive(info || store);
    const float size = info && store ? StackedRoundButtonSize : RoundButtonSize;
    // The hidden button is resized too. That does no harm to the layout, because showing it again
    // goes through this method and sets the size anew.
    for (Button* button : {&*_btnShowInfo, &*_buttonInventory}) button->GetWidget().SetSize(Vec2(size));
}

void UIDescriptionBar_Module_Buttons::SetButtonsForCreature(RoruzeBase& creature) {
    Cancel();
    _currentMode = E_DESCTYPE::RORUZE;
    _currentCreature = Handle<RoruzeBase>(creature);
    ShowRow(true);
    // Creatures can be neither sold, trashed nor stored, so only the info button is left to decide
    // on.
    _btnSell->Object().SetActive(false);
    _btnTrash->Object().SetActive(false);
    _buttonInventory->Object().SetActive(false);
    if (_objTouchBlock) _objTouchBlock->SetActive(false);
    const auto& spec = creature.Spec();
    // A creature without a spec has nothing to show, and the null test must come before the chain
    // is read.
    _btnShowInfo->Object().SetActive(spec && spec->ChainID != CreatureSpec::ID_CHAIN_FRIEND_NIGHT);
    ArrangeRoundButtons();
}

void UIDescriptionBar_Module_Buttons::Cancel() {
    _currentMode = E_DESCTYPE::NONE;
    _currentObject = nullptr;
    _currentCreature = nullptr;
    ShowRow(false);
    // Hiding the row leaves the button's own flag as it was, and IsInventoryShown reads only that
    // flag, so it is cleared here separately.
    _buttonInventory->Object().SetActive(false);
    ArrangeRoundButtons();
}

void UIDescriptionBar_Module_Buttons::ClearButtonsForObject() {
    // The mode check keeps a late call about an object from hiding a row that by now belongs to a
    // creature. The mode itself stays OBJECT; the click handlers rely on the emptied handle
    // instead.
    if (_currentMode != E_DESCTYPE::OBJECT) return;
    _currentObject = nullptr;
    ShowRow(false);
}

void UIDescriptionBar_Module_Buttons::ClearButtonsForCreature() {
    if (_currentMode != E_DESCTYPE::RORUZE) return;
    _currentCreature = nullptr;
    ShowRow(false);
}

void UIDescriptionBar_Module_Buttons::ShowInventoryButtons() {
    // Runs the whole setup again, so each button is decided afresh from the object's present
    // state, not just the inventory one.
    if (_currentObject) SetButtonsForObject(*_currentObject);
}

// Leaves the inventory button and the row itself as they are; while the row is hidden, switching
// these on shows nothing yet.
void UIDescriptionBar_Module_Buttons::ShowAllButtons(bool show) {
    _btnShowInfo->Object().SetActive(show);
    _btnTrash->Object().SetActive(show);
    _btnSell->Object().SetActive(show);
    if (_objTouchBlock) _objTouchBlock->SetActive(show);
    ArrangeRoundButtons();
}

void UIDescriptionBar_Module_Buttons::SetVisibleInventoryButton(bool visible) {
    _buttonInventory->Object().SetActive(visible);
    ArrangeRoundButtons();
}

void UIDescriptionBar_Module_Buttons::SetVisibleInfoButton(bool visible) {
    _btnShowInfo->Object().SetActive(visible);
    ArrangeRoundButtons();
}

bool UIDescriptionBar_Module_Buttons::IsSellShown() const {
    return Object().IsActiveSelf() && _btnSell->Object().IsActiveSelf();
}

bool UIDescriptionBar_Module_Buttons::IsTrashShown() const {
    return Object().IsActiveSelf() && _btnTrash->Object().IsActiveSelf();
}

bool UIDescriptionBar_Module_Buttons::IsInfoShown() const {
    return Object().IsActiveSelf() && _btnShowInfo->Object().IsActiveSelf();
}

bool UIDescriptionBar_Module_Buttons::IsInventoryShown() const {
    return _buttonInventory->Object().IsActiveSelf();
}

// Counts the round column as one part however many buttons it holds, and puts a gap only between
// shown parts. With a column 52 wide and a sell button 120 wide, and no trash button, the result
// is 52 + 120 + 8 * 1 = 180. A hidden row, or one with no shown part, gives 0.
float UIDescriptionBar_Module_Buttons::ShownWidth() const {
    if (!Object().IsActiveSelf()) return 0;
    float width = 0;
    int shown = 0;
    for (const SceneObject* part : {&*_roundButtons, &_btnTrash->Object(), &_btnSell->Object()}) {
        if (!part->IsActiveSelf()) continue;
        width += part->GetComponent<Widget>()->Size().x;
        ++shown;
    }
    return shown > 0 ? width + ButtonSpacing * static_cast<float>(shown - 1) : 0;
}

std::string UIDescriptionBar_Module_Buttons::PriceText() const {
    return _textPrice->Text();
}

// The buttons. The tap sound comes with each button.

void UIDescriptionBar_Module_Buttons::OnBtnShowInfo() {
    int chain = 0;
    if (_currentMode == E_DESCTYPE::RORUZE && _currentCreature && _currentCreature->Spec()) {
        // The popup gets the id of the selected creature or object itself, not a chain id, in
        // spite of the variable's name.
        chain = _currentCreature->Spec()->CreatureID;
    } else if (_currentMode == E_DESCTYPE::OBJECT && _currentObject) {
        chain = _currentObject->Spec()->ObjectID;
    } else {
        return;
    }
    PopupManager::Instance().Show<PopupChainInfo>(E_Resource::PopupChainInfo)->SetChain(chain);
}

void UIDescriptionBar_Module_Buttons::OnBtnSell() {
    if (_currentMode == E_DESCTYPE::RORUZE) {
        SRLog::LogError("[ERROR] 크리쳐판매는 지원하지 않습니다.");
        return;
    }
    if (_currentMode != E_DESCTYPE::OBJECT || !_currentObject) return;
    // Objects whose spec asks for no confirmation are sold at once; the others reach the same
    // method through the popup's confirm callback.
    if (!_currentObject->Spec()->IsNeedConfirmToSell) return OnSellConfirmed();
    PopupManager::Instance()
        .Show<PopupObjectSell>(E_Resource::PopupObjectSell)
        ->SetObject(PopupObjectSell::MODE::SELL, *_currentObject,
                    {this, &UIDescriptionBar_Module_Buttons::OnSellConfirmed},
                    {this, &UIDescriptionBar_Module_Buttons::OnSellCanceled});
}

void UIDescriptionBar_Module_Buttons::OnBtnTrash() {
    if (_currentMode == E_DESCTYPE::RORUZE) {
        SRLog::LogError("[ERROR] 크리쳐버리기는 지원하지 않습니다.");
        return;
    }
    if (_currentMode != E_DESCTYPE::OBJECT || !_currentObject) return;
    PopupManager::Instance()
        .Show<PopupObjectSell>(E_Resource::PopupObjectSell)
        ->SetObject(PopupObjectSell::MODE::DUMP, *_currentObject,
                    {this, &UIDescriptionBar_Module_Buttons::OnTrashConfirmed},
                    {this, &UIDescriptionBar_Module_Buttons::OnTrashCanceled});
}

void UIDescriptionBar_Module_Buttons::OnSellConfirmed() {
    // The object may have left the board while the question showed: then nothing is sold.
    const Handle<CampObjectBase> object = _currentObject;
    if (!object) return;
    int objectID = 0;
    int chainID = 0;
    std::string chainName;
    if (!ObjectSale::GetObjectInfo(*object, objectID, chainID, chainName)) return;

    // Everything the payout and the analytics need is read now, since the object may be gone after
    // the steps below. The coins paid come from SaleCoins, while the event reports the spec's
    // price, so the two numbers need not agree.
    const int coins = ObjectSale::SaleCoins(*object);
    const int price = object->Spec()->Price;
    const int specObjectID = object->Spec()->ObjectID;
    Global::DataMgr().CurUserData()->EarnCoin(coins);
    VelmoraAnalyticsManagerWrapper::Instance().LogCurrencyEarned(CurrencyData::Coin, "SellObject", coins);

    CampEngine::ForceDeselectObject(object);
    // The handle is tested again before each step, as deselecting or the SOLD listeners may
    // already have removed the object.
    if (object) object->OnObjectEvt(EVT_OBJECT::SOLD);
    if (object) object->Sell();

    auto& events = AppEventManager::Instance();
    const std::string name = Utils::GetObjectChainName(objectID);
    const std::string type = Utils::GetAppEventObjType(specObjectID);
    if (CampEngine::CurrentCampType() == eCampType::EVENT) {
        events.EventObjectSoldOrDiscarded(price, objectID, chainID, name, type);
    } else {
        events.ObjectSoldOrDiscarded(price, objectID, chainID, name, type);
    }
    if (CampEngine::CurrentCampType() == eCampType::MAIN) {
        // Only the key's presence matters to HasSoldOnMainCamp; the stored text is never compared
        // there. Sales in other camps leave it unset.
        Global::DataMgr().KeyValuePair()->SetValue(MainCampSaleKey, "1");
    }
}

bool UIDescriptionBar_Module_Buttons::HasSoldOnMainCamp() {
    return Global::DataMgr().KeyValuePair()->TryGetValue(MainCampSaleKey).has_value();
}

void UIDescriptionBar_Module_Buttons::OnTrashConfirmed() {
    const Handle<CampObjectBase> object = _currentObject;
    if (!object) return;
    int objectID = 0;
    int chainID = 0;
    std::string chainName;
    if (!ObjectSale::GetObjectInfo(*object, objectID, chainID, chainName)) return;

    const int specObjectID = object->Spec()->ObjectID;
    const bool isSeal = object->ConsumeType() == eConsumeType::DIMENSION;
    const auto seal = object->GetConsumeBehaviour().As<DimensionConsume>();
    // Taken before the DISCARD event goes out, because its listeners may take the object away. For
    // anything that is not a seal both values stay 0 and are not sent.
    const int sealPrice = seal ? seal->Price() : 0;
    const int containedID = seal ? seal->GetHostObjectContainedID() : 0;
    object->OnObjectEvt(EVT_OBJECT::DISCARD);

    auto& events = AppEventManager::Instance();
    const std::string type = Utils::GetAppEventObjType(specObjectID);
    switch (CampEngine::CurrentCampType()) {
        case eCampType::MAIN:
            if (isSeal && seal) events.DealWithMysterious(DealWithMysterious::DEAL::Discard, sealPrice, containedID);
            // A discard shares its event with a sale and passes 0 as the price, as nothing was
            // paid for it.
            events.ObjectSoldOrDiscarded(0, objectID, chainID, chainName, type);
            break;
        case eCampType::EVENT:
            if (isSeal && seal) {
                events.EventDealWithMysterious(EventDealWithMysterious::DEAL::Discard, sealPrice, containedID);
            }
            events.EventObjectSoldOrDiscarded(0, objectID, chainID, chainName, type);
            break;
        // Nothing is logged for this camp, but the object is still deselected and trashed below.
        case eCampType::SUB_CREATURE: break;
    }
    if (object) CampEngine::ForceDeselectObject(object);
    if (object) object->Trash();
}

void UIDescriptionBar_Module_Buttons::OnClickInventory() {
    auto& sound = Global::SoundMgr().Sfx();
    if (!NetworkManager::Instance().IsNetworkOn()) {
        sound.Play(E_SFX::tovo_sfx_common_feedback_negative);
        ToastMessage::Show(ToastMessageType::DisConnectionInternet, ScreenPointOf(*_buttonInventory), true);
    } else if (!_currentObject || !_currentObject->Campcell()) {
        Global::SoundMgr().PlayTap();
    } else {
        auto& inventory = CampModuleRegistry::Running<InventoryIsland>();
        const Handle<CampObjectBase> object = _currentObject;
        // The data is saved first and the object ends only if that succeeded, so a refused save
        // leaves it on the board. The toast comes before Terminate because it needs the object's
        // position.
        if (inventory.SaveObject(object->Data(), true)) {
            ToastMessage::Show(ToastMessageType::Save, object->GetCenterPosition());
            object->Terminate();
            sound.Play(E_SFX::tovo_sfx_inventory_save);
        } else if (inventory.IsMaxLevel()) {
            // A refused save at the highest inventory level can only be reported; below that level
            // the player is offered an expansion instead.
            ToastMessage::Show(ToastMessageType::NotEnoughCell, ScreenPointOf(*_buttonInventory), true);
            sound.Play(E_SFX::tovo_sfx_common_feedback_negative);
        } else {
            inventory.ShowExpandPopup();
        }
    }
    // Reached from every branch, so the selection ends even when nothing was stored.
    CampEngine::DeselectCurrentObject();
}
