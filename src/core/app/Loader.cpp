#include "core/app/Loader.h"

#include "core/Global.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/SpecManager.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(Loader);

void Loader::Start() {
    // TODO(net): the loading phases. Until then, only what gives the popups their texts.
    RawDataManager::Instance().Initialize();
    Global::SpecMgr().Initialize();
}
