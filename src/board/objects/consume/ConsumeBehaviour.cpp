#include "board/objects/consume/ConsumeBehaviour.h"

#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/resources/E_Resource.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/objects/PopupObjectConsume.h"

void ConsumeBehaviour::OnSpawn() {
    HostObject()->SetConsumeCount(1);
}

void ConsumeBehaviour::ConfirmThen(Callback<> grant) {
    MPKeyValuePair& options = *Global::DataMgr().KeyValuePair();
    std::optional<std::string> ask = options.TryGetValue(PlayerPrefsManager::OPTION_CONSUME_CONFIRM);
    if (!ask) {
        ask = "1";
        options.SetValue(PlayerPrefsManager::OPTION_CONSUME_CONFIRM, *ask);
    }
    if (*ask != "1" || !HostObject()->Spec()->IsNeedConfirmToSell) return grant();

    if (const auto popup = PopupManager::Instance().Show<PopupObjectConsume>(E_Resource::PopupObjectConsume)) {
        popup->SetObject(*HostObject(), std::move(grant), {});
    }
}
