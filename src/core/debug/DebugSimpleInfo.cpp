/*
 * Rebuilds a debug label's text on each update from its configured server and uid, the build's
 * version and whatever the global managers can tell at that moment. The cloud and mission lines
 * are optional, so the label also works before those managers exist.
 */
#include "core/debug/DebugSimpleInfo.h"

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
    std::string lines =
        fmt::format("{0},{1},{2},{3},uid:{4}", "", _strServer, "aos", GameConfig::DEV_VERSION(), _strUID);
    if (const auto* cloud = Global::Find<CloudDataManager>()) {
        lines += fmt::format("\ncloud version : {0}, local version : {1}", cloud->AppliedCloudVersion(),
                             cloud->GetCloudDataVersion());
    }
    const auto* data = Global::Find<DataManager>();
    // Covers both gaps with one test: no `DataManager`, or one that has no current user yet.
    // Either way the mission line is left out.
    if (const auto user = data ? data->CurUserData() : nullptr) {
        lines += fmt::format("\nclear Mission : {0}, clear bonus Mission : {1}", user->Missionlevel,
                             user->BonusMissionLevel);
    }
    SetText(std::move(lines));
}
