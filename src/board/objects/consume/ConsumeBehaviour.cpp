/*
 * Gives a tappable object its default single use, and puts the player's confirmation in front of a
 * use that needs one.
 */
#include "board/objects/consume/ConsumeBehaviour.h"

#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/ObjectPopups.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/ServiceSlot.h"
#include "core/resources/E_Resource.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"

void ConsumeBehaviour::OnSpawn() {
    HostObject()->SetConsumeCount(1);
}

void ConsumeBehaviour::ConfirmThen(Callback<> grant, Callback<> cancel) {
    MPKeyValuePair& options = *Global::DataMgr().KeyValuePair();
    std::optional<std::string> ask = options.TryGetValue(PlayerPrefsManager::OPTION_CONSUME_CONFIRM);
    // A missing option counts as "1", which is to ask, and is written back. Any other stored value
    // skips the question, even for an object whose spec wants it.
    if (!ask) {
        ask = "1";
        options.SetValue(PlayerPrefsManager::OPTION_CONSUME_CONFIRM, *ask);
    }
    if (*ask != "1" || !HostObject()->Spec()->IsNeedConfirmToSell) return grant();

    if (ObjectPopups* popups = ServiceSlot<ObjectPopups>::Get()) {
        popups->ConfirmConsume(HostObject(), std::move(grant), std::move(cancel));
    }
}
