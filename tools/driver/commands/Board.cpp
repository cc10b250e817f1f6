#include "base/EnumNames.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "core/Global.h"
#include "driver/Driver.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

namespace {

/// The player's record, once the saved state is loaded.
std::shared_ptr<SUserData> User() {
    if (!Global::Registered()) return nullptr;
    return Global::DataMgr().CurUserData();
}

template <typename Read>
Json FromUser(Read read) {
    const auto user = User();
    return user ? Json(read(*user)) : Json(nullptr);
}

Json Camp(Driver&) {
    if (!CampEngine::IsInited()) return nullptr;
    return EnumName(CampEngine::CurrentCampType());
}

/// The objects that stand on the current camp's cells, each once however many cells it covers.
Json Objects(Driver&) {
    if (!CampEngine::IsInited()) return nullptr;
    const CampBase* camp = CampEngine::GetCamp();
    return camp ? Json(static_cast<int>(camp->GetAllCampObjects().size())) : Json(nullptr);
}

const Register<StateKey> CampKey("camp", {Camp});
const Register<StateKey> ObjectsKey("objects", {Objects});
const Register<StateKey> MissionLevelKey("missionLevel", {[](Driver&) {
                                             return FromUser([](const SUserData& u) { return u.Missionlevel; });
                                         }});
const Register<StateKey> CoinKey("coin", {[](Driver&) { return FromUser([](const SUserData& u) { return u.Coin; }); }});
const Register<StateKey> PearlKey("pearl",
                                  {[](Driver&) { return FromUser([](const SUserData& u) { return u.Pearl; }); }});
const Register<StateKey> DiamondKey("diamond",
                                    {[](Driver&) { return FromUser([](const SUserData& u) { return u.Diamond; }); }});

}  // namespace
