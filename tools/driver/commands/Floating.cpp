#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "core/Global.h"
#include "driver/Driver.h"
#include "driver/commands/CellPoints.h"
#include "engine/drawing/Camera.h"
#include "engine/widgets/WidgetSystem.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"
#include "save/objects/MPFloatingObj.h"
#include "save/objects/SCampObjectData.h"
#include "save/objects/SFloatingData.h"

namespace {

ModuleFloatingObjectManager& Floating() {
    if (!CampEngine::IsInited()) throw DriveError("there is no board");
    return CampEngine::Mod_FloatingObjectMgr();
}

/// Wraps new objects into bubbles over the middle of the view, as if they had found no cell.
void MakeBubble(Driver&, Arguments& arguments) {
    const int objectID = arguments.Integer();
    const int count = arguments.Integer();
    auto& floating = Floating();
    CampEngine::Objects objects;
    for (int i = 0; i < count; ++i) {
        const auto object = CampEngine::Mod_ObjectFct().Make(objectID);
        if (!object) throw DriveError(fmt::format("object {} cannot be made", objectID));
        objects.push_back(object);
    }
    floating.SpawnExceptionMakeBubbles(objects, CampEngine::WorldCamera().Object().Position(), 150);
}

/// Taps the latest floating object with the pointer, where it shows.
void TapFloating(Driver& driver, Arguments&) {
    const auto& list = Floating().FloatingObjs();
    if (list.empty() || !list.back()) throw DriveError("nothing floats");
    driver.Tap(CampEngine::WorldCamera().WorldToScreen(Vec2(list.back()->Position())));
}

/// Gathers the bubbles equal to the first one into it, as its magnet button does.
void Magnet(Driver&, Arguments&) {
    const auto& list = Floating().FloatingObjs();
    if (list.empty() || !list.front()) throw DriveError("nothing floats");
    Floating().GatherFloatingObjects(list.front());
}

const Register<Command> MagnetCommand("magnet", {"", "stack the bubbles equal to the first into it", Magnet});
const Register<Command> BubbleCommand("bubble", {"ID N", "wrap N new objects of ID into bubbles at the view's middle",
                                                 MakeBubble});
const Register<Command> TapFloatingCommand("tap-floating",
                                           {"", "tap the latest floating object where it shows", TapFloating});
const Register<StateKey> BubblesKey("bubbles", {[](Driver&) -> Json {
                                        if (!CampEngine::IsInited()) return {};
                                        return static_cast<int>(
                                            CampEngine::Mod_FloatingObjectMgr().GetBubbles().size());
                                    }});
/// The ids of every object held in a bubble, stacks included, in order.
/// The bubbles at rest on the screen that a widget hides in part: their middle, or a point halfway to the edge of
/// their glass, lies under it.
const Register<StateKey> HiddenBubblesKey("hiddenBubbles", {[](Driver&) -> Json {
                                              if (!CampEngine::IsInited()) return {};
                                              constexpr float Reach = 45;
                                              const Vec2 points[] = {
                                                  {0, 10}, {Reach, 10}, {-Reach, 10}, {0, 10 + Reach}, {0, 10 - Reach}};
                                              int hidden = 0;
                                              for (const auto& bubble : Floating().GetBubbles()) {
                                                  if (!bubble || bubble->IsFlying()) continue;
                                                  const Vec2 at(bubble->Position());
                                                  const Vec2 screen = CampEngine::WorldCamera().WorldToScreen(at);
                                                  if (!OpenScreenPoint(at) && !WidgetSystem::Current().HitTest(screen))
                                                      continue;  // off the screen
                                                  hidden += std::ranges::any_of(
                                                      points, [&](Vec2 point) { return !OpenScreenPoint(at + point); });
                                              }
                                              return hidden;
                                          }});
/// How far the two nearest bubbles at rest overlap, as a share of a bubble's width: 0 when none touches another.
const Register<StateKey> BubbleOverlapKey("bubbleOverlap", {[](Driver&) -> Json {
                                              if (!CampEngine::IsInited()) return {};
                                              std::vector<Handle<FloatingObj>> resting;
                                              for (const auto& bubble : Floating().GetBubbles()) {
                                                  if (bubble && !bubble->IsFlying()) resting.push_back(bubble);
                                              }
                                              double most = 0;
                                              for (size_t i = 0; i < resting.size(); ++i) {
                                                  const float width = resting[i]->Extent().Size().x;
                                                  for (size_t j = i + 1; j < resting.size() && width > 0; ++j) {
                                                      const float apart = glm::distance(Vec2(resting[i]->Position()),
                                                                                        Vec2(resting[j]->Position()));
                                                      most = std::max(most, 1.0 - std::min(apart / width, 1.0f));
                                                  }
                                              }
                                              return std::round(most * 100) / 100;
                                          }});
/// The bubbles at rest out in the sky: neither over the camp's own land, the islands' aside, nor within half a bubble's
/// width of it.
const Register<StateKey> SkyBubblesKey("skyBubbles", {[](Driver&) -> Json {
                                           if (!CampEngine::IsInited()) return {};
                                           const CampBase* camp = CampEngine::GetCamp();
                                           const auto isLand = [camp](Vec2Int cell) {
                                               const CampCell* campCell = camp ? camp->GetCell(cell) : nullptr;
                                               return campCell && campCell->IsActiveGrid() &&
                                                      !(campCell->Celldata() && campCell->Celldata()->isMissionCell);
                                           };
                                           int inSky = 0;
                                           for (const auto& bubble : Floating().GetBubbles()) {
                                               if (!bubble || bubble->IsFlying()) continue;
                                               const float margin = bubble->Extent().Size().x / 2;
                                               inSky += !ModuleFloatingObjectManager::LiesByLand(
                                                   Vec2(bubble->Position()), margin, isLand);
                                           }
                                           return inSky;
                                       }});
const Register<StateKey> BubbledKey("bubbled", {[](Driver&) -> Json {
                                        if (!CampEngine::IsInited()) return {};
                                        std::vector<int> ids;
                                        for (const auto& bubble : Global::DataMgr().FloatingData()->Datas) {
                                            if (!bubble) continue;
                                            for (const auto* list : {&bubble->ObjectDatas, &bubble->OverlappingData}) {
                                                for (const auto& record : *list) {
                                                    if (record) ids.push_back(record->ObjectID);
                                                }
                                            }
                                        }
                                        std::ranges::sort(ids);
                                        return Json::Array(ids.begin(), ids.end());
                                    }});
const Register<StateKey> FloatingKey("floating", {[](Driver&) -> Json {
                                         if (!CampEngine::IsInited()) return {};
                                         return static_cast<int>(
                                             CampEngine::Mod_FloatingObjectMgr().FloatingObjs().size());
                                     }});

}  // namespace
