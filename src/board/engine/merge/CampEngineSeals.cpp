/*
 * Makes the sealed jar that holds a given object or creature. The contents' spec decides the jar's
 * size and must carry a price; both are checked before anything is made, so a refusal leaves no
 * object behind. The caller receives the new seal, or null on failure.
 */
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/containers/DimensionConsume.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/sound/SoundManager.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/Classification.h"

namespace {

struct SealTerms {
    eSizeType size = eSizeType::ONE_ONE;
    int price = 0;
};

std::optional<SealTerms> FindSealTerms(int contentsID) {
    const SpecManager& specs = Global::SpecMgr();
    if (Utils::IsObjectID(contentsID)) {
        if (const auto spec = specs.TryGetObjectSpec(contentsID)) {
            return SealTerms{spec->SizeType, spec->DimensionPrice};
        }
        SRLog::LogErrorFormat("[차원의 항아리] 오브젝트 {} 정보 없음.", contentsID);
    } else {
        // A creature brings only a price, so its seal keeps the default size of one cell by one.
        if (const auto spec = specs.TryGetCreatureSpec(contentsID)) return SealTerms{.price = spec->DimensionPrice};
        SRLog::LogErrorFormat("[차원의 항아리] 크리처 {} 정보 없음.", contentsID);
    }
    return std::nullopt;
}

}  // namespace

Handle<CampObjectBase> CampEngine::TryCreateMysteriousSeal(int contentsID) {
    const std::optional<SealTerms> terms = FindSealTerms(contentsID);
    if (!terms) return nullptr;
    // A price of zero is treated as missing data: it is logged and no seal is made.
    if (terms->price == 0) {
        SRLog::LogErrorFormat("[차원의 항아리] 내용물 {}의 가격이 0", contentsID);
        return nullptr;
    }
    Handle<CampObjectBase> seal = Mod_ObjectFct().Make(Utils::GetMyseriousSealID(terms->size));
    if (!seal) return nullptr;
    // The factory picks the seal by size alone, so what it contains must be set afterwards.
    seal->GetConsumeBehaviour().As<DimensionConsume>()->SetContainedItem(contentsID);
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_object_made_lumora);
    return seal;
}
