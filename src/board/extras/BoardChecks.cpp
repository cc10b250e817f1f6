/*
 * Answers yes-or-no questions about floating things and reports a quest target that was discovered
 * earlier. The two floating checks turn away a missing target or record in silence, while a thing
 * that fails on its type or its contents also gets a toast over it. So a call to either can show
 * something on screen as well as return an answer. The quest check returns nothing and speaks
 * through an event.
 */
#include "board/extras/BoardChecks.h"

#include "board/extras/floating/FloatingObj.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/quests/QuestSpec.h"
#include "engine/scene/SceneObject.h"
#include "save/DataManager.h"
#include "save/objects/SFloatingData.h"
#include "save/player/MPUserExperienceData.h"

namespace Utils {

namespace {

void ShowToastOver(const FloatingObj& target, ToastMessageType type) {
    ToastMessage::Show(type, target.Object().Position());
}

}  // namespace

// Mushrooms and snow pass on their type alone, whatever they hold. The four bubble types must also
// hold exactly one object.
bool IsMagneticFloatingObject(const Handle<FloatingObj>& target) {
    if (!target || !target->Data()) return false;
    switch (target->Data()->Type) {
        case eFloatingObjType::MUSHROOM_LV1:
        case eFloatingObjType::MUSHROOM_LV2:
        case eFloatingObjType::SNOW: return true;
        case eFloatingObjType::BUBBLE:
        case eFloatingObjType::BUBBLE_REWARD:
        case eFloatingObjType::BUBBLE_DIAPASS_NORMAL:
        // The count check shows its own toast when it fails, so no second one is added here.
        case eFloatingObjType::BUBBLE_DIAPASS_PREMIUM: return CheckFloatingObjectCount(target, 1);
        default: ShowToastOver(*target, ToastMessageType::NotSupportedBubbleType); return false;
    }
}

bool CheckFloatingObjectCount(const Handle<FloatingObj>& target, int count) {
    if (!target || !target->Data()) return false;
    // The match is exact, not a minimum: with `count` 1, a bubble of two objects fails, and so
    // does an empty one.
    if (std::ssize(target->Data()->ObjectDatas) == count) return true;
    ShowToastOver(*target, ToastMessageType::TwoBubbleObject);
    return false;
}

void CheckCCQuestClear(const CampObjectBase& campObject) {
    const auto& record = campObject.Data();
    if (!campObject.HasQuestBehaviour() || !record || !record->QuestData) return;

    const auto quest = Global::SpecMgr().TryGetQuestSpec(record->QuestData->Qid());
    if (!quest) return SRLog::LogErrorFormat("QuestSpec is null : qid({})", record->QuestData->Qid());

    // The discovery record is asked by one ID made from target and level together, while the event
    // below carries the two apart.
    const int target = MakeObjectID(quest->TargetID, quest->TargetLevel, /*isMainCamp=*/false);
    if (Global::DataMgr().UserExperienceData()->IsAlreadyDiscoverd(target)) {
        EventManager::TriggerEvent(
            QuestEvent(QuestType::DISCORVER_CC_STATUE, {quest->TargetID, quest->TargetLevel, 1}));
    }
}

}  // namespace Utils
