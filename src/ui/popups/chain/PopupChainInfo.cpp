#include "ui/popups/chain/PopupChainInfo.h"

#include <algorithm>

#include "board/creatures/ModuleRelic.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/language/LocalizationText.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "ui/creatures/PopupRelicInfo.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/chain/ChainInfoSlot.h"

REGISTER_COMPONENT(PopupChainInfo);

namespace {

/// Each egg of a creature chain is followed by at most this many of its creatures.
constexpr int CreaturesPerEgg = 4;
constexpr double SnapDelay = 0.01;

}  // namespace

void PopupChainInfo::Bind() {
    _textChainName = Require<Label>("ribbon/title");
    _slotsContainer = Require("slots/content");
    _slotsContainerRT = Require<Widget>("slots/content");
    _buttonRelic = Require("buttonRelic");
    BindButton("close", &PopupChainInfo::OnBtnClose);
    BindButton("buttonRelic", &PopupChainInfo::OnClickRelic);
    // The row is built anew for every chain.
    for (SceneObject* child : _slotsContainer->Children()) child->Destroy();
    // A window that turns upright, or back, gives the levels taller or shorter descriptions.
    World::Current().OnScreenResized.Add(this, [this] {
        _evenAgain.Stop();
        _evenAgain = StartRoutine(EvenDescriptionsOnceTurned());
    });
}

void PopupChainInfo::ClearRow() {
    // Out of the row's layout at once, though they go only at the end of the frame.
    const auto remove = [](SceneObject& part) {
        part.SetActive(false);
        part.Destroy();
    };
    for (const Handle<ChainInfoSlot>& slot : _listSlots) {
        if (!slot) continue;
        slot->Clear();
        remove(slot->Object());
    }
    for (const Handle<SceneObject>& arrow : _listArrow) {
        if (arrow) remove(*arrow);
    }
    _listSlots.clear();
    _listArrow.clear();
    _buttonRelic->SetActive(false);
}

Handle<ChainInfoSlot> PopupChainInfo::AddSlot() {
    if (!_listSlots.empty()) {
        _listArrow.emplace_back(Template::Get("ChainInfoArrow").Instantiate(_slotsContainer));
    }
    SceneObject& slot = Template::Get("ChainInfoSlot").Instantiate(_slotsContainer);
    return _listSlots.emplace_back(slot.GetComponent<ChainInfoSlot>());
}

void PopupChainInfo::SetChain(int id) {
    _snap.Stop();
    ClearRow();
    _chainId = Utils::ParseObjectID(id).chainID;
    const bool isCreatureChain = Utils::IsEggByObjectID(id) || !Utils::IsObjectID(id);
    isCreatureChain ? FillCreatureLayout() : FillObjectLayout();
    _textChainName->Object().GetComponent<Widget>()->RebuildLayout();
    EvenDescriptions();
}

void PopupChainInfo::EvenDescriptions() {
    // Each description shrinks alone to fit its slot; one that shrank would read as a misprint beside its neighbours.
    std::vector<Handle<Label>> texts;
    for (const Handle<ChainInfoSlot>& slot : _listSlots) {
        if (slot) texts.push_back(slot->Object().FindDescendant("textDescription")->GetComponent<Label>());
    }
    // From the size each is drawn for, which an earlier evening out may have lowered.
    for (const Handle<Label>& text : texts) text->SetMaxFontSize(text->FontSize());
    Require<Widget>("slots")->RebuildLayout();
    if (texts.empty()) return;
    const auto smallest = std::ranges::min(texts, {}, [](const Handle<Label>& text) { return text->ShownFontSize(); });
    const float size = smallest->ShownFontSize();
    for (const Handle<Label>& text : texts) text->SetMaxFontSize(size);
}

void PopupChainInfo::FillObjectLayout() {
    const auto& records = Global::SpecMgr().TryGetObjectChainList(_chainId);
    if (records.empty() || !records.front()) return;
    _textChainName->SetText(Utils::GetLocalString(records.front()->StrIdChainName));
    const int shown = std::min(static_cast<int>(records.size()), records.front()->TotalChainCount);
    for (int i = 0; i < shown; ++i) {
        if (records[i]) AddSlot()->SetObjectData(*records[i]);
    }
    ApplyHints();
    _snap = StartRoutine(Snap());
}

void PopupChainInfo::FillCreatureLayout() {
    auto& specs = Global::SpecMgr();
    const auto& eggs = specs.TryGetObjectChainList(_chainId);
    if (eggs.empty()) return;
    const auto& creatures = specs.TryGetCreatureChainList(_chainId);
    if (!creatures.empty() && creatures.front()) {
        _textChainName->SetText(Utils::GetLocalString(creatures.front()->StrIdChainName));
    }
    const int count = static_cast<int>(creatures.size());
    for (int k = 0; k < static_cast<int>(eggs.size()); ++k) {
        if (eggs[k]) AddSlot()->SetCreatureEggInfo(*eggs[k]);
        for (int j = CreaturesPerEgg * k; j < std::min(CreaturesPerEgg * (k + 1), count); ++j) {
            if (creatures[j]) AddSlot()->SetCreatureData(*creatures[j]);
        }
    }
    ApplyHints();
    _buttonRelic->SetActive(CampEngine::Mod_Relic().HasRelicOnCreature(_chainId));
    _snap = StartRoutine(Snap());
}

void PopupChainInfo::ApplyHints() {
    for (size_t i = 0; i < _listSlots.size(); ++i) {
        if (!_listSlots[i]->IsDiscovered()) continue;
        if (i > 0 && !_listSlots[i - 1]->IsDiscovered()) _listSlots[i - 1]->SetSilhouette();
        if (i + 1 < _listSlots.size() && !_listSlots[i + 1]->IsDiscovered()) _listSlots[i + 1]->SetSilhouette();
    }
    for (const Handle<ChainInfoSlot>& slot : _listSlots) slot->RefreshLockedStatus();
}

Routine PopupChainInfo::EvenDescriptionsOnceTurned() {
    // The levels hear of the turn after the popup does, and only then take their new shapes.
    co_await NextFrame();
    EvenDescriptions();
}

Routine PopupChainInfo::Snap() {
    co_await Seconds(SnapDelay);
    const auto waiting = std::ranges::find_if(_listSlots, [](const Handle<ChainInfoSlot>& slot) {
        return slot && slot->IsDiscovered() && !slot->IsUnlocked();
    });
    Handle<ChainInfoSlot> target = waiting != _listSlots.end() ? *waiting : nullptr;
    if (!target) {
        const auto last = std::ranges::find_if(_listSlots.rbegin(), _listSlots.rend(),
                                               [](const auto& slot) { return slot && slot->IsDiscovered(); });
        if (last != _listSlots.rend()) target = *last;
    }
    if (!target) co_return;
    // The row's middle goes to its width x 0.5 - the slot's anchored position + half the view, from the view's left
    // edge, which brings the slot's middle to the view's.
    // A row filled in this frame may not have been laid out yet.
    const Handle<Widget> viewWidget = Require<Widget>("slots");
    viewWidget->RebuildLayout();
    const Rect view = viewWidget->LocalRect();
    const Rect row = _slotsContainerRT->LocalRect();
    const float slot = Widget::Of(target->Object()).AnchoredPosition().x;
    const float rowMiddle = row.Size().x * 0.5f - slot + view.Size().x * 0.5f;
    const Vec3 at = _slotsContainer->LocalPosition();
    _slotsContainer->SetLocalPosition(Vec3(view.min.x + rowMiddle - row.Centre().x, at.y, at.z));
}

void PopupChainInfo::OnBtnClose() {
    Hide();
}

void PopupChainInfo::OnClickRelic() {
    PopupManager::Instance().ForceShow<PopupRelicInfo>(E_Resource::PopupRelicInfo)->SetChain(_chainId);
}
