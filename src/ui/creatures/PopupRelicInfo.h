#pragma once

#include <vector>

#include "base/Callback.h"
#include "engine/widgets/controls/RecyclingList.h"
#include "ui/popups/AbstractPopup.h"

class Image;
class LocalizationText;
struct RelicItemData;

/// One relic of a creature chain, with the button that puts it on or takes it off.
class RelicInfoCell final : public ListCell {
public:
    static constexpr float CellSize = 300;

    /// Hides itself for a relic that does not exist.
    void SetData(int relicId, Callback<> refreshCallback);

private:
    void Bind() override;
    void OnClickEquip();
    void OnClickUnequip();

    Handle<LocalizationText> _textName;
    Handle<Image> _imageIcon;
    Handle<LocalizationText> _textDescription;
    Handle<Button> _buttonEquip;
    Handle<Button> _buttonUnequip;
    Callback<> _refreshCallback;
    const RelicItemData* _data = nullptr;
};

/// The relics made for one creature chain. Opening it counts them as seen.
class PopupRelicInfo final : public AbstractPopup, public ListSource {
public:
    void SetChain(int chainID);

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Handle<ListCell> GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void Bind() override;
    void OnShow() override;
    Routine RebuildTitleNextFrame();
    void Reload();

    Handle<Button> _btnClose;
    Handle<RecyclingList> _scrollView;
    Handle<RelicInfoCell> _cellTemplate;
    Handle<SceneObject> _titleContainer;
    std::vector<int> _relicList;
    int _targetChainId = 0;
};
