#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/controls/RecyclingList.h"
#include "rewards/inventory/ModuleInventory.h"
#include "ui/popups/AbstractPopup.h"

class Button;
class Image;
class Label;
class LocalizationText;
class PopupInventoryExpend;
class PopupInventoryRetrieve;

/// One stored kind in the inventory's grid: its picture and how many are stored. A tap opens its retrieval.
class InventoryObject final : public Component {
public:
    void SetData(const std::optional<InventoryCellData>& data, Callback<InventoryCellData> callback);
    /// The stored kind that the slot shows, if any.
    const std::optional<InventoryCellData>& Data() const { return _objectData; }

private:
    void Bind() override;
    void OnClick();

    Handle<Button> _clickButton;
    Handle<Image> _image;
    Handle<Label> _textCount;
    Callback<InventoryCellData> _clickCallback;
    std::optional<InventoryCellData> _objectData;
};

/// A row of the inventory's grid.
class InventoryCell final : public ListCell {
public:
    int CellCount() const { return static_cast<int>(_inventoryObjectList.size()); }
    float CellHeight() const { return _cellHeight; }
    void SetData(const std::vector<InventoryCellData>& rows, Callback<InventoryCellData> clickCallback);

private:
    void Bind() override;

    std::vector<Handle<InventoryObject>> _inventoryObjectList;
    float _cellHeight = 0;
};

/// The inventory island's window: the stored kinds in a grid, the fill, and the panels that buy room and take objects
/// back.
class PopupInventory final : public AbstractPopup, public ListSource {
public:
    void Show() override;
    void Hide() override;
    void OpenExpendPopup(bool isForceOpen);
    void OpenRetrievePopup(InventoryCellData cellData);
    void RefreshInventoryData();
    void RefreshCapacityText();
    void CheckMaxLevel();
    void ResetSubPopup();
    /// By chain, then from the highest level down.
    static void SortData(std::vector<InventoryCellData>& rows);

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Handle<ListCell> GetCellView(RecyclingList& list, int dataIndex) override;

    PopupInventoryExpend& Expend() const { return *_popupExpend; }
    PopupInventoryRetrieve& Retrieve() const { return *_popupRetrieve; }

private:
    void Bind() override;
    void CorvantaAwake() override;

    Handle<SceneObject> _mainPopup;
    Handle<SceneObject> _emptyTab;
    Handle<SceneObject> _inventoryTab;
    Handle<LocalizationText> _subTitleText;
    Handle<Button> _addCapacityButton;
    Handle<SceneObject> _capacityGray;
    Handle<Label> _textCapacity;
    Handle<Button> _eggButton;
    Handle<RecyclingList> _scrollView;
    Handle<InventoryCell> _cellTemplate;
    Handle<PopupInventoryExpend> _popupExpend;
    Handle<PopupInventoryRetrieve> _popupRetrieve;
    std::optional<std::vector<InventoryCellData>> _cacheInventoryData;
};
