/*
 * Shows one group of equal eggs or creatures as a list card and passes on the player's taps.
 * SetData stores the group and the merge callback, then RefreshCellView fills the texts, icon and
 * merge buttons from the item's spec. Filling also sets the target ID, level and chain flag that
 * the button handlers read later, so it has to run before they can act on the right item.
 */
#include "ui/creatures/CreatureCardSlot.h"

#include <fmt/format.h>

#include "board/creatures/RoruzeBase.h"
#include "board/icons/IconManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/creatures/CreatureHoldings.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/chain/PopupChainInfo.h"

REGISTER_COMPONENT(CreatureCardSlot);

namespace {

constexpr int EggLevelText = 500056;
constexpr int PowerText = 500057;
constexpr int StaminaText = 500058;
/// The string of "Level n" is this plus n.
constexpr int LevelTextBase = 10000;
constexpr int HighestCreatureLevel = 7;

}  // namespace

void CreatureCardSlot::Bind() {
    _textLevel = Require<LocalizationText>("textLevel");
    _textName = Require<LocalizationText>("textName");
    _textCreaturePower = Require<Label>("textCreaturePower");
    _textCreatureStemina = Require<Label>("textCreatureStemina");
    _imgIcon = Require<Image>("imgIcon");
    _btnImage = Require<Button>("btnImage");
    _containerMergeButtons = Require("containerMergeButtons");
    _btnMerge = Require<Button>("btnMerge");
    _textMerge3 = Require("textMerge3");
    _textMerge5 = Require("textMerge5");
    _containerCreatureText = Require("containerCreatureText");
    _containerEggText = Require("containerEggText");
    _cards_3 = Require("cards_3");
    _cards_5 = Require("cards_5");
    _btnMerge->OnClick.Add(this, &CreatureCardSlot::OnMergeButton);
    _btnImage->OnClick.Add(this, &CreatureCardSlot::OnIconButton);
}

void CreatureCardSlot::SetData(const PopupCreatureInfo::Data& data, MergeCallback onClick) {
    _data = data;
    _onClick = std::move(onClick);
    RefreshCellView();
}

void CreatureCardSlot::RefreshCellView() {
    _bEgg = _data.type == PopupCreatureInfo::DataType::EGG;
    // The handle is tested before its spec, and both must hold, because the fill methods
    // dereference them without a check.
    const bool hasItem = _bEgg ? _data.egg && _data.egg->Spec() : _data.creature && _data.creature->Spec();
    if (!hasItem) {
        // The item went away since the list was made, or its record is broken: the card stays empty.
        SRLog::LogError("[CreatureCardSlot] The card has no item");
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    // Filling comes first: the icon needs _targetID and IsMaxLevel needs _level, and on a reused
    // card both still hold the last item's values.
    if (_bEgg) {
        FillEgg(*_data.egg);
    } else {
        FillCreature(*_data.creature);
    }
    IconManager::Instance().SetIconIntoImage(*_imgIcon, _targetID);

    // Merging needs a callback, at least three items and a level that can still rise. The card
    // pictures follow the count alone: with 4 items the text for three and cards_3 are on; with 5
    // the text for five is on, and so are both card pictures.
    const bool canMerge = _onClick && _data.count >= CreatureHoldings::SmallMerge && !IsMaxLevel();
    _containerMergeButtons->SetActive(canMerge);
    _textMerge5->SetActive(_data.count >= CreatureHoldings::LargeMerge);
    _textMerge3->SetActive(_data.count < CreatureHoldings::LargeMerge);
    _cards_3->SetActive(_data.count >= CreatureHoldings::SmallMerge);
    _cards_5->SetActive(_data.count >= CreatureHoldings::LargeMerge);
}

void CreatureCardSlot::FillEgg(const CampObjectBase& egg) {
    const ObjectSpec& spec = *egg.Spec();
    _targetID = spec.ObjectID;
    _level = spec.Level;
    _isShowChainList = spec.IsShowChainList;
    _containerEggText->SetActive(true);
    _containerCreatureText->SetActive(false);
    _textName->SetStringID(spec.StrIdObjName);
    // Eggs of each level share this one label, while a creature's label depends on its level.
    _textLevel->SetStringID(EggLevelText);
}

void CreatureCardSlot::FillCreature(const RoruzeBase& creature) {
    const CreatureSpec& spec = *creature.Spec();
    _targetID = spec.CreatureID;
    _level = spec.Level;
    _isShowChainList = true;
    _containerEggText->SetActive(false);
    _containerCreatureText->SetActive(true);
    const SpecManager& specs = Global::SpecMgr();
    _textCreatureStemina->SetText(fmt::format("{} {}", specs.GetLocalString(StaminaText), spec.MaxStamina));
    _textCreaturePower->SetText(fmt::format("{} {}", specs.GetLocalString(PowerText), spec.Power));
    _textName->SetStringID(spec.StrIdName);
    // Level 3 shows string 10003.
    _textLevel->SetStringID(LevelTextBase + spec.Level);
}

bool CreatureCardSlot::IsMaxLevel() const {
    // A creature of level 7 can still merge and one of level 8 cannot, in step with
    // CreatureHoldings::IsMergeable, which skips level 8 and up.
    return _bEgg ? _level > PopupCreatureInfo::MAX_TIER : _level > HighestCreatureLevel;
}

void CreatureCardSlot::OnMergeButton() {
    if (_data.count < CreatureHoldings::SmallMerge || IsMaxLevel()) return;
    Global::SoundMgr().PlayTap();
    // Sends the whole count of the group, not the number a merge uses up: with 7 items the
    // callback gets 7.
    _onClick(_targetID, _bEgg, _data.count);
}

void CreatureCardSlot::OnIconButton() {
    if (!_isShowChainList) return;
    // Opening may yield nothing, so the chain is set only on a popup that came back.
    if (const auto chain = PopupManager::Instance().ForceShow<PopupChainInfo>(E_Resource::PopupChainInfo)) {
        chain->SetChain(_targetID);
    }
}
