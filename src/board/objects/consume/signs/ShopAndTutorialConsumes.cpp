// The kinds that hand a tap on to the shop or to the tutorial.

#include "board/engine/CampEngine.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/ShopPopups.h"
#include "board/objects/consume/signs/MagicWandConsume.h"
#include "board/objects/consume/signs/QObjectComsume.h"
#include "core/PlayerPrefsManager.h"
#include "core/ServiceSlot.h"

namespace {

/// With it set to 1 the creature camp's tutorial has one more picture, about the displays.
constexpr char ShowDisplayTutorial[] = "show_display_tutorial";

}  // namespace

void MagicWandConsume::OnConsume(Callback<bool> onFinished) {
    if (ShopPopups* const shop = ServiceSlot<ShopPopups>::Get()) shop->OpenMagicWandEggs(HostObject());
    onFinished(false);
}

void QObjectComsume::OnConsume(Callback<bool> /*onFinished*/) {
    const int last = PlayerPrefsManager::GetInt(ShowDisplayTutorial, 0) == 1 ? STEP_MAX + 1 : STEP_MAX;
    if (_step == last) _step = STEP_MIN - 1;
    ++_step;
    BoardTutorial::Running().ShowQObject(_step);
}
