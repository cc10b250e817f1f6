#pragma once

#include "base/Callback.h"
#include "ui/creatures/PopupCreatureInfo.h"

class Image;
class Label;
class LocalizationText;

/// The card of a group of equal eggs or creatures, with the buttons that merge three or five of them.
class CreatureCardSlot final : public ListCell {
public:
    using MergeCallback = Callback<int, bool, int>;

    /// Without a callback it shows no merge buttons.
    void SetData(const PopupCreatureInfo::Data& data, MergeCallback onClick);
    /// An egg above the second level, or a creature above the seventh.
    bool IsMaxLevel() const;
    void RefreshCellView() override;
    int TargetID() const { return targetID; }
    bool IsMergeShown() const;

private:
    void Bind() override;
    void OnMergeButton();
    void OnIconButton();
    void FillEgg(const CampObjectBase& egg);
    void FillCreature(const RoruzeBase& creature);

    Handle<LocalizationText> textLevel;
    Handle<LocalizationText> textName;
    Handle<Label> textCreaturePower;
    Handle<Label> textCreatureStemina;
    Handle<Image> imgIcon;
    Handle<Button> btnImage;
    Handle<SceneObject> containerMergeButtons;
    Handle<Button> btnMerge;
    Handle<SceneObject> textMerge3;
    Handle<SceneObject> textMerge5;
    Handle<SceneObject> containerCreatureText;
    Handle<SceneObject> containerEggText;
    Handle<SceneObject> cards_3;
    Handle<SceneObject> cards_5;

    int targetID = 0;
    bool _bEgg = false;
    int _level = 0;
    bool _isShowChainList = false;
    PopupCreatureInfo::Data _data;
    MergeCallback _onClick;
};
