/*
 * Shows the stored kinds as a scrolling grid and opens the panels that buy room or take objects
 * back. The popup keeps a sorted copy of the module's rows. Its list asks for the number of grid
 * rows and then for each one, and every grid row hands a slice of the copy to its slots. A tap on
 * a slot travels back through the callback to the popup, which opens the retrieval panel if the
 * board has room. The module's IsDirty signal renews the copy, the list and the fill, so the grid
 * follows each change of the inventory.
 */
#include "rewards/inventory/popups/PopupInventory.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "net/NetworkManager.h"
#include "rewards/inventory/popups/PopupInventoryPanels.h"

REGISTER_COMPONENT(InventoryObject);
REGISTER_COMPONENT(InventoryCell);
REGISTER_COMPONENT(PopupInventory);

namespace {

/// The subtitle while nothing is stored; the next string while something is.
constexpr int EmptySubtitle = 510529;
constexpr float SlotIconSize = 92;

// Keeps the four digits above the last two and drops the rest. For 12345678, 123456 - 12 * 10000
// gives 3456. Ids that differ only from the millions up therefore share a key.
int ChainKey(int id) {
    return id / 100 - id / 1'000'000 * 10'000;
}

}  // namespace

void InventoryObject::Bind() {
    _clickButton = Require<Button>("button");
    _image = Require<Image>("icon");
    _textCount = Require<Label>("count");
    _clickButton->OnClick.Add(this, &InventoryObject::OnClick);
}

// Missing data or an id of 0 empties the slot. The old data and callback go too, so the hidden
// slot holds nothing that a tap could report.
void InventoryObject::SetData(const std::optional<InventoryCellData>& data, Callback<InventoryCellData> callback) {
    if (!data || data->ObjectId == 0) {
        _objectData.reset();
        _clickCallback = {};
        Object().SetActive(false);
        return;
    }
    _objectData = data;
    _clickCallback = std::move(callback);
    Object().SetActive(true);
    IconManager::Instance().SetIconIntoImage(*_image, data->ObjectId, SlotIconSize, SlotIconSize);
    _textCount->SetText(std::to_string(data->ObjectCount));
}

void InventoryObject::OnClick() {
    if (_objectData) _clickCallback(*_objectData);
}

// Slots are found by name from slot0 upwards, and the search ends at the first number that is
// absent. Numbering must have no gap, or the slots after it stay unused. The list is cleared first
// so that binding again does not add the same slots twice.
void InventoryCell::Bind() {
    _inventoryObjectList.clear();
    for (int i = 0;; ++i) {
        const Handle<InventoryObject> slot = Optional<InventoryObject>(fmt::format("slot{}", i));
        if (!slot) break;
        _inventoryObjectList.push_back(slot);
    }
    _cellHeight = Widget::Of(Object()).Size().y;
}

// Every slot is set, also those past the end of the rows. A reused cell would otherwise go on
// showing kinds from the row it held before.
void InventoryCell::SetData(const std::vector<InventoryCellData>& rows, Callback<InventoryCellData> clickCallback) {
    for (std::size_t i = 0; i < _inventoryObjectList.size(); ++i) {
        _inventoryObjectList[i]->SetData(i < rows.size() ? std::optional(rows[i]) : std::nullopt, clickCallback);
    }
}

void PopupInventory::Bind() {
    BindButton("close", &PopupInventory::Hide);
    _mainPopup = Require("mainPopup");
    _emptyTab = Require("emptyTab");
    _inventoryTab = Require("inventoryTab");
    _subTitleText = Require<LocalizationText>("subTitle");
    _addCapacityButton = Require<Button>("addCapacity");
    _capacityGray = Require("capacityGray");
    _textCapacity = Require<Label>("textCapacity");
    _eggButton = Require<Button>("eggButton");
    _scrollView = Require<RecyclingList>("list");
    _cellTemplate = Require<InventoryCell>("InventoryCell");
    _popupExpend = Require<PopupInventoryExpend>("expend");
    _popupRetrieve = Require<PopupInventoryRetrieve>("retrieve");
    _scrollView->SetSource(this);
}

void PopupInventory::CorvantaAwake() {
    _addCapacityButton->OnClick.Add(this, [this] { OpenExpendPopup(false); });
    // Stores, returned objects and level-ups all arrive through this one signal, so the panels
    // need not refresh the grid themselves.
    CampEngine::Mod_Inventory().IsDirty.Add(this, &PopupInventory::RefreshInventoryData);
    // The first callback runs after a level was bought, the second when a panel that was opened on
    // its own is closed.
    _popupExpend->Initialize({this, &PopupInventory::CheckMaxLevel}, {this, &PopupInventory::Hide});
    _popupRetrieve->Initialize();
    _cacheInventoryData = CampEngine::Mod_Inventory().GetInventoryData();
    _eggButton->OnClick.Add(this, [this] {
        Global::SoundMgr().PlayTap();
        ToastMessage::Show(ToastMessageType::InReady, _eggButton->Object().Position(), true);
    });
}

void PopupInventory::Show() {
    AbstractPopup::Show();
    // A forced opening of the expansion panel hides the main window, so it has to be switched on
    // again here.
    _mainPopup->SetActive(true);
    ResetSubPopup();
    RefreshCapacityText();
    CheckMaxLevel();
    RefreshInventoryData();
}

void PopupInventory::Hide() {
    Global::SoundMgr().PlayTap();
    // The cells that got an object back since the last time show their puff now, as the window
    // goes away.
    CampEngine::Mod_Inventory().ShowRetrieveEffect();
    AbstractPopup::Hide();
}

// The count alone picks the tab and the subtitle: with 0 of 10 stored the empty tab shows, with 1
// of 10 the grid.
void PopupInventory::RefreshCapacityText() {
    const ModuleInventory& inventory = CampEngine::Mod_Inventory();
    const int count = inventory.CurrentCount();
    _textCapacity->SetText(fmt::format("{}/{}", count, inventory.CurrentMaxCapacity()));
    _emptyTab->SetActive(count == 0);
    _inventoryTab->SetActive(count != 0);
    _subTitleText->SetStringID(count == 0 ? EmptySubtitle : EmptySubtitle + 1);
}

void PopupInventory::CheckMaxLevel() {
    _capacityGray->SetActive(CampEngine::Mod_Inventory().IsMaxLevel());
}

void PopupInventory::ResetSubPopup() {
    _popupExpend->Object().SetActive(false);
    _popupRetrieve->Object().SetActive(false);
}

// The copy must be renewed and sorted before ReloadData, because GetCellView cuts its rows out of
// it. The module returns the kinds in storing order, so the sort is needed each time.
void PopupInventory::RefreshInventoryData() {
    _cacheInventoryData = CampEngine::Mod_Inventory().GetInventoryData();
    if (_cacheInventoryData) SortData(*_cacheInventoryData);
    _scrollView->ReloadData();
    RefreshCapacityText();
}

void PopupInventory::SortData(std::vector<InventoryCellData>& rows) {
    // Kinds of one chain stand together, the highest last two digits first: 345603 comes before
    // 345602, and both before 345701.
    std::ranges::sort(rows, [](const InventoryCellData& a, const InventoryCellData& b) {
        const int chainA = ChainKey(a.ObjectId);
        const int chainB = ChainKey(b.ObjectId);
        if (chainA != chainB) return chainA < chainB;
        return a.ObjectId % 100 > b.ObjectId % 100;
    });
}

int PopupInventory::GetNumberOfCells(RecyclingList& /*list*/) {
    const int perRow = std::max(1, _cellTemplate->CellCount());
    const int kinds = CampEngine::Mod_Inventory().GetObjectKindCount();
    // Rounds up so that a partly filled last row counts: 7 kinds at 3 per row give (7 + 2) / 3 =
    // 3. The minimum of 1 above keeps a template without slots from dividing by zero.
    return (kinds + perRow - 1) / perRow;
}

float PopupInventory::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) {
    return _cellTemplate->CellHeight();
}

Handle<ListCell> PopupInventory::GetCellView(RecyclingList& list, int dataIndex) {
    if (!_cacheInventoryData) {
        SRLog::LogError("[Inventory Popup] _cacheInventoryData is null");
        return nullptr;
    }
    InventoryCell& cell = list.TakeCell(*_cellTemplate);
    const int perRow = std::max(1, cell.CellCount());
    const auto& data = *_cacheInventoryData;
    // Both ends are held within the copy, since the number of rows comes from the module and not
    // from the copy. With 7 kinds at 3 per row, index 2 takes from 6 to 7, and the other two slots
    // are hidden.
    const std::size_t from = std::min(data.size(), static_cast<std::size_t>(dataIndex * perRow));
    const std::size_t to = std::min(data.size(), from + static_cast<std::size_t>(perRow));
    cell.SetData({data.begin() + static_cast<std::ptrdiff_t>(from), data.begin() + static_cast<std::ptrdiff_t>(to)},
                 {this, &PopupInventory::OpenRetrievePopup});
    return cell;
}

// When forced, the panel stands alone and closing it closes the whole popup; otherwise it lies
// over the main window. Offline, the method returns before anything is hidden.
void PopupInventory::OpenExpendPopup(bool isForceOpen) {
    if (!NetworkManager::Instance().IsNetworkOn()) {
        ToastMessage::Show(ToastMessageType::DisConnectionInternet, Vec3(0), true);
        return;
    }
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_pop_in);
    if (isForceOpen) _mainPopup->SetActive(false);
    _popupExpend->Show(isForceOpen);
}

// With no free cell the tap only gets a sound and a message, so the panel does not open on a count
// of 0 for lack of room.
void PopupInventory::OpenRetrievePopup(InventoryCellData cellData) {
    if (CampEngine::Mod_Inventory().GetEmptyCellCount() != 0) {
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_pop_in);
        _popupRetrieve->Show(cellData);
        return;
    }
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
    ToastMessage::Show(ToastMessageType::NotEnoughCell_UI, Vec3(0), true);
}
