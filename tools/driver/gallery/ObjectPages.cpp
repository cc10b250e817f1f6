#include <stdexcept>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/containers/DimensionConsume.h"
#include "core/Global.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "save/DataManager.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/chain/PopupChainInfo.h"
#include "ui/popups/objects/PopupMysteriousSealOpen.h"
#include "ui/popups/objects/PopupObjectConsume.h"
#include "ui/popups/objects/PopupObjectSell.h"
#include "ui/popups/objects/PopupObjectUnlock.h"
#include "ui/popups/objects/PopupUpgrade.h"

namespace {

constexpr int YoungTree = 1100103;
constexpr int Sapling = 1100101;
constexpr int DiamondChest = 3202;
constexpr int DiamondChestObject = 1320201;
/// Its upgrade makes an object that makes others, so the rows show.
constexpr int FishTank = 1111702;
constexpr int Emberkit = 2500201;
/// A seal holding this may be broken for a video instead of diamonds.
constexpr int AdSealContents = 1100106;

/// The board, with one object on it to ask about.
Handle<CampObjectBase> StageObject(int objectID) {
    Gallery::StageBoard();
    // A new player's island has a few things on it; one of the kind asked for, if there is one.
    const CampObjectList objects = CampEngine::GetCamp()->GetAllCampObjects();
    for (const Handle<CampObjectBase>& object : objects) {
        if (object && object->ObjectID() == objectID) return object;
    }
    return objects.at(0);
}

/// A cell of the board for a new object; without a free one, the first object makes room.
CampCell& FreeCell() {
    CampBase& camp = *CampEngine::GetCamp();
    if (const CellList free = camp.FindAllEmptyCells(); !free.empty()) return *free.front();
    const Handle<CampObjectBase> first = camp.GetAllCampObjects().at(0);
    CampCell& cell = *first->Campcell();
    first->Despawn();
    return cell;
}

/// The board, with a new object of this id on a cell of its own.
Handle<CampObjectBase> StageNew(int objectID) {
    Gallery::StageBoard();
    return CampEngine::TrySpawnAndForceSetObjectToTargetCellBubblingGuranteed(&FreeCell(), objectID, eAttachType::TEST);
}

/// A seal made as the board makes one, so that its price and its offer come from what it holds. A seal may take
/// more than one cell, so it goes to the first free cell of the camp's first area that it fits at.
Handle<CampObjectBase> StageSeal(int contents) {
    Gallery::StageBoard();
    CampEngine::Mod_CampMgr().OpenCampArea(1, 0);
    const Handle<CampObjectBase> seal = CampEngine::TryCreateMysteriousSeal(contents);
    for (CampCell* cell : CampEngine::GetCamp()->FindAllEmptyCells()) {
        if (seal && seal->TryAttachToActiveCampCellOnly(cell, eAttachType::TEST)) {
            seal->RefreshPosition();
            return seal;
        }
    }
    throw std::runtime_error(fmt::format("no seal holding {} fits the board", contents));
}

GalleryPage SealPage(bool isAd) {
    return Gallery::Staged([isAd] {
        const auto seal = StageSeal(isAd ? AdSealContents : YoungTree);
        auto& popup = *PopupManager::Instance().Show<PopupMysteriousSealOpen>(E_Resource::PopupMysteriousSealOpen);
        popup.SetOjbect(*seal, *seal->GetConsumeBehaviour().As<DimensionConsume>(), {}, {}, isAd);
    });
}

GalleryPage SellPage(PopupObjectSell::MODE mode) {
    return Gallery::Staged([mode] {
        const auto object = StageNew(YoungTree);
        PopupManager::Instance().Show<PopupObjectSell>(E_Resource::PopupObjectSell)->SetObject(mode, *object, {}, {});
    });
}

const Register<GalleryPages> ObjectActions(
    "object actions", {[] {
        return GalleryPageMap{
            {"PopupObjectSell", SellPage(PopupObjectSell::MODE::SELL)},
            {"PopupObjectSell_Dump", SellPage(PopupObjectSell::MODE::DUMP)},
            {"PopupObjectConsume", Gallery::Staged([] {
                 const auto object = StageObject(YoungTree);
                 PopupManager::Instance()
                     .Show<PopupObjectConsume>(E_Resource::PopupObjectConsume)
                     ->SetObject(*object, {}, {});
             })},
            {"PopupMysteriousSealOpen", SealPage(false)},
            {"PopupMysteriousSealOpen_Ad", SealPage(true)},
            {"PopupObjectSell_Seal", Gallery::Staged([] {
                 const auto seal = StageSeal(YoungTree);
                 PopupManager::Instance()
                     .Show<PopupObjectSell>(E_Resource::PopupObjectSell)
                     ->SetObject(PopupObjectSell::MODE::DUMP, *seal, {}, {});
             })},
            {"PopupObjectUnlock", Gallery::Staged([] {
                 const auto object = StageNew(DiamondChestObject);
                 PopupManager::Instance()
                     .Show<PopupObjectUnlock>(E_Resource::PopupObjectUnlock)
                     ->SetObject(*object, Global::SpecMgr().TryGetChestSpec(DiamondChest), {}, {});
             })},
            {"PopupObjectUnlock_Event_PaidChest", Gallery::Staged([] {
                 const auto object = StageNew(DiamondChestObject);
                 PopupManager::Instance()
                     .Show<PopupObjectUnlock_Event_PaidChest>(E_Resource::PopupObjectUnlock_Event_PaidChest)
                     ->SetObject(*object, Global::SpecMgr().TryGetChestSpec(DiamondChest), {}, {});
             })},
            {"PopupUpgrade", Gallery::Staged([] {
                 Gallery::StageBoard();
                 PopupManager::Instance().Show<PopupUpgrade>(E_Resource::PopupUpgrade)->SetInfo(FishTank, {}, {});
             })},
            {"PopupChainInfo", Gallery::Staged([] {
                 Gallery::StageBoard();
                 // The first two levels found and the first looked up; the third is hinted.
                 auto& experience = *Global::DataMgr().UserExperienceData();
                 Global::DataMgr().CurUserData()->SetMissionlevel(3);
                 const int chain = Utils::ParseObjectID(Sapling).chainID;
                 for (const int level : {1, 2}) experience.AddNewDiscovered(Utils::MakeObjectID(chain, level));
                 experience.UnlockChainInfo(Sapling);
                 PopupManager::Instance().Show<PopupChainInfo>(E_Resource::PopupChainInfo)->SetChain(Sapling);
             })},
            {"PopupChainInfo_Creature", Gallery::Staged([] {
                 Gallery::StageBoard();
                 // The egg and the first creature it hatched found and looked up, the second found: the row
                 // centres on the second.
                 auto& experience = *Global::DataMgr().UserExperienceData();
                 Global::DataMgr().CurUserData()->SetMissionlevel(3);
                 const SpecManager& specs = Global::SpecMgr();
                 const int chain = Utils::ParseObjectID(Emberkit).chainID;
                 const int egg = specs.TryGetObjectChainList(chain).at(0)->ObjectID;
                 experience.AddNewDiscovered(egg);
                 experience.UnlockChainInfo(egg);
                 const auto& creatures = specs.TryGetCreatureChainList(chain);
                 for (size_t i = 0; i < 2 && i < creatures.size(); ++i) {
                     experience.AddNewDiscovered(creatures[i]->CreatureID);
                 }
                 experience.UnlockChainInfo(Emberkit);
                 PopupManager::Instance().Show<PopupChainInfo>(E_Resource::PopupChainInfo)->SetChain(Emberkit);
             })},
        };
    }});

}  // namespace
