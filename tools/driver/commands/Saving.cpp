#include "base/EnumNames.h"
#include "core/Global.h"
#include "driver/Driver.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"

namespace {

/// The saved key-value store, as an object; null until it is loaded.
Json Values(Driver&) {
    if (!Global::Registered()) return nullptr;
    const std::shared_ptr<MPKeyValuePair>& store = Global::DataMgr().KeyValuePair();
    if (!store) return nullptr;
    Json values = Json::Object{};
    for (const KeyValuePair& pair : store->listKeyValues) {
        if (!values.Contains(pair.key)) values[pair.key] = pair.value;
    }
    return values;
}

/// How the saved state was loaded, and whether it is saved.
Json Saving(Driver&) {
    if (!Global::Registered()) return nullptr;
    const DataManager& data = Global::DataMgr();
    Json saving;
    saving["load"] = EnumName(data.LoadResult().Result);
    saving["ready"] = data.IsReady();
    saving["suspended"] = data.IsSaveSuspended();
    return saving;
}

/// Saves as a pause in the lobby would, but anywhere; fails when the game would not save.
void Save(Driver&, Arguments&) {
    if (!Global::Registered() || !Global::DataMgr().IsReady() || Global::DataMgr().IsSaveSuspended()) {
        throw DriveError("the game does not save now");
    }
    Global::DataMgr().SaveAll(eSaveOrigin::CHEAT);
}

const Register<Command> SaveCommand("save", {"", "save the game now", Save});
const Register<StateKey> ValuesKey("values", {Values});
const Register<StateKey> SavingKey("saving", {Saving});

}  // namespace
