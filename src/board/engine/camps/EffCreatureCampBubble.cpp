/*
 * Writes the player's bubble count and its maximum into one label behind a localized caption; Bind
 * has to find that label before SetInfo runs.
 */
#include "board/engine/camps/EffCreatureCampBubble.h"

#include "core/Global.h"
#include "core/utils/DisplayTexts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

REGISTER_COMPONENT(EffCreatureCampBubble);

namespace {

constexpr int BubblesStringID = 510395;

}  // namespace

void EffCreatureCampBubble::Bind() {
    _txtSub = Require<Label>("txtSub");
}

void EffCreatureCampBubble::SetInfo() {
    const auto user = Global::DataMgr().CurUserData();
    // Without user data the label keeps its earlier text.
    if (!user) return;
    _txtSub->SetText(
        fmt::format("{} ({}/{})", Utils::GetLocalString(BubblesStringID), user->CCBubbleCount, user->CCBubbleMax));
}
