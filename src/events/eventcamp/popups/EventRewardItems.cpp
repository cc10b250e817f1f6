/*
 * Turns the id of an event reward into what a popup shows of it: name, level text, icon and count.
 * NamesOf looks the id up as an object when Utils::IsObjectID accepts it and as a creature
 * otherwise. FillSlot takes its text from NamesOf and its picture from SetIcon, and nothing is
 * kept between calls.
 */
#include "events/eventcamp/popups/EventRewardItems.h"

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace EventRewardItems {

Names NamesOf(int id) {
    if (Utils::IsObjectID(id)) {
        const auto spec = Global::SpecMgr().TryGetObjectSpec(id);
        if (!spec) return {};
        // An object whose level string id is 0 has no level text: the level stays empty, yet the
        // names still count as known.
        return {Utils::GetLocalString(spec->StrIdObjName),
                spec->StrIdLevel != 0 ? Utils::GetLocalString(spec->StrIdLevel) : std::string(), true};
    }
    const auto spec = Global::SpecMgr().TryGetCreatureSpec(id);
    if (!spec) return {};
    return {Utils::GetLocalString(spec->StrIdName), Utils::GetLocalStringForCommonLevel(spec->Level), true};
}

void SetIcon(Image& image, int id) {
    // The icons are drawn from the board's art, which is there only with a board.
    if (!CampEngine::IsConstructed()) return;
    if (const auto sprite = IconManager::Instance().TryGetIconImage(id, false)) image.SetSprite(*sprite);
}

void FillSlot(SceneObject& slot, int id, int count) {
    // A reward without a spec leaves the slot as it was; it is still granted.
    const Names names = NamesOf(id);
    if (!names.known) return;
    // Each child is looked up on its own, so a slot that lacks one of them still gets the rest.
    if (const auto icon = slot.FindDescendant("icon")) {
        if (const auto image = icon->GetComponent<Image>()) SetIcon(*image, id);
    }
    if (const auto label = slot.FindDescendant("label")) {
        if (const auto text = label->GetComponent<Label>()) text->SetText(names.name);
    }
    if (const auto counter = slot.FindDescendant("count")) {
        if (const auto text = counter->GetComponent<Label>()) text->SetText(fmt::format("x{}", count));
    }
}

}  // namespace EventRewardItems
