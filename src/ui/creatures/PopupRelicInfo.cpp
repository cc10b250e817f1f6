/*
 * Lists the relics of one creature chain and lets the player equip or unequip them. SetChain
 * copies the chain's relic ids and reloads the list, which asks the popup for cells; GetCellView
 * hands a reused RelicInfoCell its id and a callback to Reload. A tap on a cell changes the relic
 * module first and then calls back, so the visible state is always read again from the module and
 * not kept in the cells.
 */
#include "ui/creatures/PopupRelicInfo.h"

#include "board/creatures/ModuleRelic.h"
#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "core/language/LocalizationText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"

REGISTER_COMPONENT(RelicInfoCell);
REGISTER_COMPONENT(PopupRelicInfo);

void RelicInfoCell::Bind() {
    _textName = Require<LocalizationText>("textName");
    _imageIcon = Require<Image>("imageIcon");
    _textDescription = Require<LocalizationText>("textDescription");
    _buttonEquip = Require<Button>("buttonEquip");
    _buttonUnequip = Require<Button>("buttonUnequip");
    _buttonEquip->OnClick.Add(this, &RelicInfoCell::OnClickEquip);
    _buttonUnequip->OnClick.Add(this, &RelicInfoCell::OnClickUnequip);
}

void RelicInfoCell::SetData(int relicId, Callback<> refreshCallback) {
    _refreshCallback = std::move(refreshCallback);
    const ModuleRelic& relics = CampEngine::Mod_Relic();
    // A plain pointer to a record the cell does not own; the record has to stay valid for as long
    // as the cell can be tapped.
    _data = relics.GetRelicData(relicId);
    // Set in both directions, because a reused cell may have been hidden for a missing relic
    // before.
    Object().SetActive(_data != nullptr);
    if (!_data) return;
    _textName->SetStringID(_data->NameKey);
    _textDescription->SetStringID(_data->DescriptionKey);
    IconManager::Instance().SetIconIntoImage(*_imageIcon, _data->ObjectID);
    const bool equipped = relics.IsEquipped(_data->ObjectID);
    _buttonEquip->Object().SetActive(!equipped);
    _buttonUnequip->Object().SetActive(equipped);
}

void RelicInfoCell::OnClickEquip() {
    if (!_data) return;
    CampEngine::Mod_Relic().EquipRelic(_data->ObjectID);
    // Reloads the whole list, not just this cell, so the other cells also read their equipped
    // state again.
    _refreshCallback();
}

void RelicInfoCell::OnClickUnequip() {
    if (!_data) return;
    CampEngine::Mod_Relic().UnequipRelic(_data->ObjectID);
    _refreshCallback();
}

void PopupRelicInfo::Bind() {
    _btnClose = BindButton("close", &PopupRelicInfo::Hide);
    _scrollView = Require<RecyclingList>("list");
    _cellTemplate = Require<RelicInfoCell>("RelicInfoCell");
    _titleContainer = Require("titleContainer");
    _scrollView->SetSource(this);
}

void PopupRelicInfo::OnShow() {
    AbstractPopup::OnShow();
    StartRoutine(RebuildTitleNextFrame());
}

Routine PopupRelicInfo::RebuildTitleNextFrame() {
    co_await NextFrame();
    // The title's layout is rebuilt one frame after showing; the container is tested after the
    // wait, as it may be gone by then.
    if (_titleContainer) Widget::Of(*_titleContainer).RebuildLayout();
}

void PopupRelicInfo::SetChain(int chainID) {
    _targetChainId = chainID;
    ModuleRelic& relics = CampEngine::Mod_Relic();
    const std::vector<int>* list = relics.GetRelicList(chainID);
    // A chain without a list gives an empty one, so no ids of the previous chain remain.
    _relicList = list ? *list : std::vector<int>{};
    relics.ShowRelicInfo(chainID);
    Reload();
}

void PopupRelicInfo::Reload() {
    _scrollView->ReloadData();
}

int PopupRelicInfo::GetNumberOfCells(RecyclingList& /*list*/) {
    if (_targetChainId == 0) return 0;
    // The table's count; a relic missing from the list leaves its cell empty.
    return CampEngine::Mod_Relic().GetCreatureRelicCount(_targetChainId);
}

float PopupRelicInfo::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) {
    return RelicInfoCell::CellSize;
}

Handle<ListCell> PopupRelicInfo::GetCellView(RecyclingList& list, int dataIndex) {
    RelicInfoCell& cell = list.TakeCell(*_cellTemplate);
    // The count comes from the table and may exceed the list: with a count of 3 and two ids
    // listed, index 2 passes id 0 and does not read past the end.
    const int relicId = dataIndex < static_cast<int>(_relicList.size()) ? _relicList[dataIndex] : 0;
    cell.SetData(relicId, {this, &PopupRelicInfo::Reload});
    return cell;
}
