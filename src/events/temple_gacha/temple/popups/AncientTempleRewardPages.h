#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
class LocalizationText;
struct AncientRewardCellData;

/// One item of an opened box: its picture, name, level and amount.
///
/// Parts: `icon`, `title`, `level`, `amount`.
class AncientTempleRewardCell final : public Component {
public:
    static constexpr char LogTag[] = "AncientTempleRewardCell";

    /// Hidden, and logged, for an id that is no object.
    void SetData(int rewardId, int rewardAmount);
    void SetTitle(int stringId);
    void SetLevel(int stringId);
    void SetImage(int rewardId);
    void SetAmount(int amount);

private:
    void Bind() override;

    Handle<Image> _icon;
    Handle<LocalizationText> _title;
    Handle<LocalizationText> _level;
    Handle<Label> _amount;
};

/// What a box just opened gave. The items are already on their way to the board; the claim button only closes it.
///
/// Parts: `cell{i}` for each item a box may hold, `close`, `claim`.
class AncientTempleRewardPage final : public Component {
public:
    static constexpr int CellCount = 6;

    void SetData(const AncientRewardCellData& rewardData);
    void SetRelicData(int relicId);
    void Hide();
    bool IsShown() const;

private:
    void Bind() override;
    void SetCellData(const AncientRewardCellData& rewardData);
    void OnClickClaim();

    std::vector<Handle<AncientTempleRewardCell>> _cells;
    bool _isRelic = false;
};

/// What a box holds, before it is opened.
///
/// Parts: `close`, `slot{i}` with `slot{i}/icon` and `slot{i}/amount` for each item a box may hold.
class AncientTempleGuaranteedPage final : public Component {
public:
    static constexpr int SlotCount = 6;

    void SetData(const AncientRewardCellData& cellData);
    void Hide();

private:
    void Bind() override;
    void SetImageIcon(int slot, int rewardId);
    void SetTextAmount(int slot, int amount);

    std::vector<Handle<SceneObject>> _slots;
    std::vector<Handle<Image>> _icons;
    std::vector<Handle<Label>> _amounts;
};
