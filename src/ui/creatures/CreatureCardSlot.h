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
    int TargetID() const { return _targetID; }

private:
    void Bind() override;
    void OnMergeButton();
    void OnIconButton();
    void FillEgg(const CampObjectBase& egg);
    void FillCreature(const RoruzeBase& creature);

    Handle<LocalizationText> _textLevel;
    Handle<LocalizationText> _textName;
    Handle<Label> _textCreaturePower;
    Handle<Label> _textCreatureStemina;
    Handle<Image> _imgIcon;
    Handle<Button> _btnImage;
    Handle<SceneObject> _containerMergeButtons;
    Handle<Button> _btnMerge;
    Handle<SceneObject> _textMerge3;
    Handle<SceneObject> _textMerge5;
    Handle<SceneObject> _containerCreatureText;
    Handle<SceneObject> _containerEggText;
    Handle<SceneObject> _cards_3;
    Handle<SceneObject> _cards_5;

    int _targetID = 0;
    bool _bEgg = false;
    int _level = 0;
    bool _isShowChainList = false;
    PopupCreatureInfo::Data _data;
    MergeCallback _onClick;
};
