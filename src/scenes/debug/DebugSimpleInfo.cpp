/*
 * Rebuilds the label's text at each update from the configured server and uid and from whichever
 * managers exist at that moment. The cloud and progress lines therefore come and go with their
 * sources, and the label can run before either is ready.
 */
#include "scenes/debug/DebugSimpleInfo.h"

#include "core/Global.h"
#include "core/config/GameConfig.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "net/cloud/CloudDataManager.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

REGISTER_COMPONENT(DebugSimpleInfo);

void DebugSimpleInfo::Configure(const Properties& properties) {
    Label::Configure(properties);
    properties.Read("server", _strServer);
    properties.Read("uid", _strUID);
}

void DebugSimpleInfo::Update() {
    std::string lines = fmt::format("{},{},{},{},uid:{}", "", _strServer, "aos", GameConfig::DEV_VERSION(), _strUID);
    if (const auto* cloud = Global::Find<CloudDataManager>()) {
        lines += fmt::format("\ncloud version : {}, local version : {}", cloud->AppliedCloudVersion(),
                             cloud->GetCloudDataVersion());
    }
    const auto* data = Global::Find<DataManager>();
    // A missing manager and a missing user both end as null here, and the progress line is left
    // out.
    if (const auto user = data ? data->CurUserData() : nullptr) {
        lines +=
            fmt::format("\nclear Mission : {}, clear bonus Mission : {}", user->Missionlevel, user->BonusMissionLevel);
    }
    SetText(std::move(lines));
}
