/*
 * Shows one of two panels for an object: the plain icon, or the seal panel with the content in the
 * slot that fits the seal's size. `Bind` must run first, as it resolves every handle that `Show`
 * uses and throws when a part is missing. `Show` starts by hiding both panels, so the same popup
 * can be filled again for another object.
 */
#include "ui/popups/objects/ObjectIconPanels.h"

#include <cmath>
#include <stdexcept>

#include "board/icons/IconManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/SRLog.h"
#include "core/utils/Ids.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"
#include "save/objects/SCampObjectData.h"
#include "ui/popups/objects/PopupMysteriousSealSlot.h"

namespace {

// Looks a part up by name below `root`. With the default type it returns the part itself,
// otherwise the component of type T on it. A missing part or component throws with both names in
// the message, so a layout mistake surfaces at binding and not as a null handle later.
template <typename T = SceneObject>
Handle<T> Find(const SceneObject& root, std::string_view name) {
    Handle<SceneObject> part = root.FindDescendant(name);
    if (!part) throw std::runtime_error(fmt::format("{} has no part {}", root.Name(), name));
    if constexpr (std::same_as<T, SceneObject>) {
        return part;
    } else {
        const Handle<T> component = part->GetComponent<T>();
        if (!component) throw std::runtime_error(fmt::format("{} of {} lacks its component", name, root.Name()));
        return component;
    }
}

}  // namespace

void ObjectIconPanels::Bind(const SceneObject& popup) {
    _normalPanel = Find(popup, "normalIcon");
    _icon = Find<Image>(*_normalPanel, "icon");
    _iconRect = Find<Widget>(*_normalPanel, "icon");
    _sealPanel = Find(popup, "sealIcon");
    for (size_t i = 0; i < _sealSlots.size(); ++i) {
        _sealSlots[i] = Find<PopupMysteriousSealSlot>(*_sealPanel, fmt::format("slot{}", i));
    }
}

int ObjectIconPanels::SealSlotFor(eSizeType size) {
    switch (size) {
        case eSizeType::ONE_ONE: return 0;
        case eSizeType::ONE_TWO: return 1;
        case eSizeType::TWO_ONE: return 2;
        case eSizeType::TWO_TWO: return 3;
        default: return -1;
    }
}

void ObjectIconPanels::Show(const CampObjectBase& object) {
    _normalPanel->SetActive(false);
    _sealPanel->SetActive(false);

    if (Utils::IsMysteriousSeal(object.ObjectID())) {
        _sealPanel->SetActive(true);
        // Slots stay as the last seal left them, so all four are switched off before one is
        // filled.
        for (const auto& slot : _sealSlots) slot->Object().SetActive(false);
        const auto& record = object.Data();
        if (!record || !record->DimensionData) {
            // Without its record the seal is shown empty, rather than with what another seal held.
            SRLog::LogErrorFormat("The seal {} has no record of what it holds.", object.ObjectID());
            return;
        }
        // A size without a slot gives -1, which must not be used as an index; the seal panel then
        // stays up with no slot filled.
        if (const int slot = SealSlotFor(object.Size()); slot >= 0) {
            _sealSlots[slot]->SetContext(record->DimensionData->ContainedID());
        }
        return;
    }

    _normalPanel->SetActive(true);
    // Zero means not measured yet. The size is read at the first plain icon and reused afterwards,
    // so a later change of the widget's size does not affect following icons. A place of 128.7 by
    // 96.2 is passed on as 128 by 96.
    if (_iconSize == Vec2(0)) _iconSize = _iconRect->Size();
    IconManager::Instance().SetIconIntoImage(*_icon, object.ObjectID(), std::floor(_iconSize.x),
                                             std::floor(_iconSize.y));
}
