#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/widgets/controls/RecyclingList.h"
#include "save/features/UserMailData.h"
#include "ui/popups/AbstractPopup.h"

class Button;
class Image;
class Label;
class LocalizationText;
struct CampChangeEvent;

namespace Mail {

/// One reward of the opened mail: the object's or creature's own icon and count, or the picture of its kind.
class MailContextReward final : public Component {
public:
    void SetData(const SerializeMailData::MailItemData& data, int count, bool isEarned);
    /// True for every kind with a picture of its own, which is every kind but objects and creatures.
    bool CheckAnotherSet(int kind);

private:
    void Bind() override;
    void HideAll();
    Handle<SceneObject> Picture(std::string_view prefix, int key) const;

    Handle<SceneObject> _check;
    Handle<Image> _icon;
    Handle<Label> _textIcon;
    Handle<Label> _textCount;
    Handle<SceneObject> _containers;
    Handle<SceneObject> _lands;
    Handle<SceneObject> _gachas;
    Handle<SceneObject> _landObject;
    int _type = 0;
    SerializeMailData::MailItemData _data;
};

/// One row of the mail list.
class MailBoxCell final : public ListCell {
public:
    using OnClick = std::function<void(std::shared_ptr<SerializeMailData>)>;

    void SetData(std::shared_ptr<SerializeMailData> mail, OnClick onClickCell);
    /// A text of 23 or more characters becomes its first 22 and "...".
    static std::string GetCutOffText(const std::string& text);

private:
    void Bind() override;

    std::array<Handle<SceneObject>, 3> _thumbnailArr;
    std::array<Handle<SceneObject>, 2> _bgArr;
    std::array<Handle<Label>, 2> _textTitleArr;
    std::array<Handle<Label>, 2> _textContextArr;
    Handle<SceneObject> _reward;
    Handle<SceneObject> _check;
    std::shared_ptr<SerializeMailData> _data;
    OnClick _onClickCell;
    bool _isNew = false;
};

/// The mailbox: the list of mails, and one mail opened with its rewards and the button that claims them.
class PopupMailBox final : public AbstractPopup, public ListSource {
public:
    static constexpr float CellSize = 198;
    static constexpr int RewardSlots = 5;

    void Show() override;
    void Hide() override;

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Handle<ListCell> GetCellView(RecyclingList& list, int dataIndex) override;

    void OnClickCell(std::shared_ptr<SerializeMailData> mail);
    void OnClickConfirm();
    void SetContents(bool isActiveBox);
    /// The opened mail, for the driver.
    const std::shared_ptr<SerializeMailData>& CurrentMail() const { return _currentMailData; }

private:
    void Bind() override;
    void CorvantaAwake() override;
    void OnChangeCampType(const CampChangeEvent& event);
    void SetMailCellDeco(const SerializeMailData& mail);
    void ShowPackGoods(const SerializeMailData& mail);
    void HideDecorations();
    void Reload();
    void EarnReward();

    Handle<SceneObject> _box;
    Handle<SceneObject> _empty;
    Handle<SceneObject> _context;
    Handle<Label> _textTitle;
    Handle<Label> _textContext;
    std::array<Handle<MailContextReward>, RewardSlots> _rewardArr;
    /// Under the rewards: what a diamond pack brings besides its diamonds, which its slot does not show.
    Handle<Label> _textPackGoods;
    Handle<Button> _buttonConfirm;
    Handle<LocalizationText> _textConfirm;
    Handle<SceneObject> _decorations;
    Handle<RecyclingList> _scrollView;
    Handle<MailBoxCell> _cellTemplate;
    std::shared_ptr<SerializeMailData> _currentMailData;
};

}  // namespace Mail
