#include "ui/creatures/CreatureCardSlot.h"

#include <fmt/format.h>

#include "board/creatures/RoruzeBase.h"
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
#include "ui/icons/IconManager.h"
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
constexpr int SmallMerge = 3;
constexpr int LargeMerge = 5;

}  // namespace

void CreatureCardSlot::Bind() {
    textLevel = Require<LocalizationText>("textLevel");
    textName = Require<LocalizationText>("textName");
    textCreaturePower = Require<Label>("textCreaturePower");
    textCreatureStemina = Require<Label>("textCreatureStemina");
    imgIcon = Require<Image>("imgIcon");
    btnImage = Require<Button>("btnImage");
    containerMergeButtons = Require("containerMergeButtons");
    btnMerge = Require<Button>("btnMerge");
    textMerge3 = Require("textMerge3");
    textMerge5 = Require("textMerge5");
    containerCreatureText = Require("containerCreatureText");
    containerEggText = Require("containerEggText");
    cards_3 = Require("cards_3");
    cards_5 = Require("cards_5");
    btnMerge->OnClick.Add(this, &CreatureCardSlot::OnMergeButton);
    btnImage->OnClick.Add(this, &CreatureCardSlot::OnIconButton);
}

void CreatureCardSlot::SetData(const PopupCreatureInfo::Data& data, MergeCallback onClick) {
    _data = data;
    _onClick = std::move(onClick);
    RefreshCellView();
}

void CreatureCardSlot::RefreshCellView() {
    _bEgg = _data.type == PopupCreatureInfo::DataType::EGG;
    const bool hasItem = _bEgg ? _data.egg && _data.egg->Spec() : _data.creature && _data.creature->Spec();
    if (!hasItem) {
        // The item went away since the list was made, or its record is broken: the card stays empty.
        SRLog::LogError("[CreatureCardSlot] The card has no item");
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    if (_bEgg) {
        FillEgg(*_data.egg);
    } else {
        FillCreature(*_data.creature);
    }
    IconManager::Instance().SetIconIntoImage(*imgIcon, targetID);

    const bool canMerge = _onClick && _data.count >= SmallMerge && !IsMaxLevel();
    containerMergeButtons->SetActive(canMerge);
    textMerge5->SetActive(_data.count >= LargeMerge);
    textMerge3->SetActive(_data.count < LargeMerge);
    cards_3->SetActive(_data.count >= SmallMerge);
    cards_5->SetActive(_data.count >= LargeMerge);
}

void CreatureCardSlot::FillEgg(const CampObjectBase& egg) {
    const ObjectSpec& spec = *egg.Spec();
    targetID = spec.ObjectID;
    _level = spec.Level;
    _isShowChainList = spec.IsShowChainList;
    containerEggText->SetActive(true);
    containerCreatureText->SetActive(false);
    textName->SetStringID(spec.StrIdObjName);
    textLevel->SetStringID(EggLevelText);
}

void CreatureCardSlot::FillCreature(const RoruzeBase& creature) {
    const CreatureSpec& spec = *creature.Spec();
    targetID = spec.CreatureID;
    _level = spec.Level;
    _isShowChainList = true;
    containerEggText->SetActive(false);
    containerCreatureText->SetActive(true);
    const SpecManager& specs = Global::SpecMgr();
    textCreatureStemina->SetText(fmt::format("{} {}", specs.GetLocalString(StaminaText), spec.MaxStamina));
    textCreaturePower->SetText(fmt::format("{} {}", specs.GetLocalString(PowerText), spec.Power));
    textName->SetStringID(spec.StrIdName);
    textLevel->SetStringID(LevelTextBase + spec.Level);
}

bool CreatureCardSlot::IsMaxLevel() const {
    return _bEgg ? _level > PopupCreatureInfo::MAX_TIER : _level > HighestCreatureLevel;
}

bool CreatureCardSlot::IsMergeShown() const {
    return containerMergeButtons->IsActiveSelf();
}

void CreatureCardSlot::OnMergeButton() {
    if (_data.count < SmallMerge || IsMaxLevel()) return;
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_tap_button);
    _onClick(targetID, _bEgg, _data.count);
}

void CreatureCardSlot::OnIconButton() {
    if (!_isShowChainList) return;
    if (const auto chain = PopupManager::Instance().ForceShow<PopupChainInfo>(E_Resource::PopupChainInfo)) {
        chain->SetChain(targetID);
    }
}
