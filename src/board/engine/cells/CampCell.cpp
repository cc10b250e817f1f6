/*
 * Turns the saved record of one board cell into the flags the game asks for, picks the art for its
 * tile and cloud, and answers questions about the object standing on it. SetData stores a record
 * and ApplyData copies it into the members, ending with RefreshClosed, which derives the shut
 * state from them. Several methods branch on CampEngine::CurrentCampType(), so the current camp
 * type must already be that of the cell's own camp when they run. An object may cover several
 * cells, and its status is worked out over all of them.
 */
#include "board/engine/cells/CampCell.h"

#include <cstdint>
#include <cstdlib>

#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampDisplayManager.h"
#include "board/engine/cells/TileMono.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/CampSpec.h"
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"
#include "data/specs/events/EventCampSpec.h"
#include "engine/scene/SceneObject.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"

namespace {

// CloudNumber returns 1 up to this count, so the main camp needs the skins Cloud_1 to Cloud_4.
constexpr int MainCloudKinds = 4;
// Covers both creature camp families, CC_Cloud_1 to CC_Cloud_5 and CC_DL_Cloud_1 to CC_DL_Cloud_5.
constexpr int CreatureCloudKinds = 5;

// This exact text, such as "[3, 4]", is what gets hashed. Changing so much as the space would give
// cells other clouds.
std::string PositionText(Vec2Int position) {
    return fmt::format("[{}, {}]", position.x, position.y);
}

/// The string hash that picks a cloud's shape, so that a cell keeps its cloud from one start to the next.
int PositionHash(const std::string& text) {
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    for (size_t i = 0; i < text.size(); ++i) {
        std::uint32_t& h = i % 2 == 0 ? h1 : h2;
        // Characters at even places feed h1, those at odd places h2. For "[3, 4]" the first step
        // takes '[' (91): 5381 * 33 = 177573, and XOR with 91 makes h1 177662. Then '3' (51) makes
        // h2 177558. Unsigned arithmetic is needed here because overflow has to wrap.
        h = (h * 33) ^ static_cast<unsigned char>(text[i]);
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

int CloudNumber(Vec2Int position, int kinds) {
    // The hash may be negative, and llabs works in 64 bits, so even the smallest 32-bit value has
    // a positive counterpart. A hash of -7 with 4 kinds gives 7 % 4 = 3, hence cloud 4.
    return static_cast<int>(std::llabs(PositionHash(PositionText(position))) % kinds) + 1;
}

}  // namespace

void CampCell::SetPlace(Vec2Int position, Vec3 displayPos) {
    _position = position;
    _displayPos = displayPos;
}

// Returns true only if the cell had no record before. An earlier record is first taken out of the
// current camp's saved data, which must happen while _celldata still points to it.
bool CampCell::SetData(std::shared_ptr<CampCellData> record) {
    const bool hadNone = !_celldata;
    if (!hadNone) {
        SRLog::LogErrorFormat("[CampCell][SetData] 셀데이터가 이미 있네? 기존거 날려주자 \n{}", _celldata->ToString());
        Global::DataMgr().DeallocCampCellData(CampEngine::CurrentCampType(), _celldata);
    }
    _celldata = std::move(record);
    ApplyData();
    return hadNone;
}

// Without a record it logs and leaves the flags untouched.
void CampCell::ApplyData() {
    if (!_celldata) {
        SRLog::LogError("[CampCell][ApplyData] 셀데이터가 없네?");
        return;
    }
    const CampCellData& record = *_celldata;
    switch (CampEngine::CurrentCampType()) {
        case eCampType::EVENT:
            if (const auto spec = Global::SpecMgr().GetEventCampSpec()) {
                const int category = spec->GetAreaCategory(record.Areaid());
                if (category == EVENT_SPECIAL_CELL_CATEGORY_1 || category == EVENT_SPECIAL_CELL_CATEGORY_2) {
                    _isEventCampSpecialCell = true;
                }
            }
            break;
        case eCampType::SUB_CREATURE:
            if (const auto spec = Global::SpecMgr().CreatureCampSpec()) {
                if (spec->GetAreaCategory(record.Areaid()) == CC_STATUE_CELL_CATEGORY) _isCCStatueCell = true;
            }
            break;
        default: break;
    }
    _currentHealCnt = _healRealCnt = record.CurrentHeal();
    _requiredHealCnt = record.RequiredHeal();
    _areaid = record.Areaid();
    _isRequiredHeal = record.IsRequiredHeal();
    // A required heal of -1 marks land that is completely dead.
    _isCompleteDead = record.RequiredHeal() == -1;
    _isDisabled = record.IsDisabled();
    _isDummy = record.IsDummy();
    _isDeactivated = record.IsDeactivated();
    // Must stay last, as it reads the flags assigned above.
    RefreshClosed();
}

void CampCell::RefreshClosed() {
    // Healed land under a cloud stays shut until the cloud lifts, as it is after a reload.
    _isClosed = _isDeactivated || _isRequiredHeal || _isDummy || _isDisabled || IsClouded();
}

// Changes the cell's flags but not its saved record, so a later ApplyData would bring back the
// record's values.
void CampCell::MarkAsSunk() {
    _isRequiredHeal = false;
    _isCompleteDead = false;
    _isDisabled = true;
    _isClosed = true;
}

bool CampCell::IsClouded() const {
    return _celldata && _celldata->IsCloudedCell();
}

bool CampCell::IsInventoryIslandCell() const {
    return _celldata && _celldata->Areaid() == GameConst::INVENTORY_ISLAND_AREA_ID;
}

bool CampCell::IsCCStatueCell() const {
    return CampEngine::CurrentCampType() == eCampType::SUB_CREATURE && _isCCStatueCell;
}

// True for every camp other than the main one, the creature camp included.
bool CampCell::IsEventCamp() {
    return CampEngine::CurrentCampType() != eCampType::MAIN;
}

// Storing an empty handle just clears the cell, because the refresh then returns at once.
void CampCell::AttachObject(Handle<CampObjectBase> object, bool enableDiscorver) {
    _campobject = std::move(object);
    RefreshObjectStatus(enableDiscorver);
}

void CampCell::RefreshObjectStatus(bool enableDiscorver) {
    if (!_campobject) return;
    bool isDead = false;
    bool isLocked = false;
    // One bad cell is enough for the whole object: if one of four covered cells still needs
    // healing, the object counts as dead. The dead effect below follows this cell's own flag
    // instead.
    for (const CampCell* cell : _campobject->Campcells()) {
        isDead = isDead || cell->IsRequiredHeal();
        isLocked = isLocked || cell->Isdisabled();
    }
    _campobject->SetCellStatus(isDead, isLocked, enableDiscorver);
    SetDeadEffect(_isCompleteDead);
}

void CampCell::ClearObjects() {
    if (_campobject) _campobject->Terminate();
}

bool CampCell::IsObjectHeldByAreaDeadCell() const {
    if (!_campobject) return false;
    return std::ranges::any_of(_campobject->Campcells(), [](const CampCell* cell) { return cell->IsLocked(); });
}

// An empty cell counts as moveable, whereas the harvest checks below need an object.
bool CampCell::IsObjectMoveable() const {
    return !_campobject || (!_campobject->IsRequiredHeal() && _campobject->IsMoveable());
}

bool CampCell::IsObjectHarvestable() const {
    return IsHarvestable() && _campobject && _campobject->IsHarvestable();
}

bool CampCell::IsObjectHarvestableForDrag() const {
    return IsHarvestable() && _campobject && _campobject->IsHarvestableForDrag();
}

std::string CampCell::GetTileAssetName() const {
    // Alternates the tiles like a chessboard: (3, 4) gives 1, and its direct neighbours give 0.
    const int parity = (_position.x + _position.y) % 2;
    const auto ordinary = [parity] { return parity == 0 ? "DefaultGrid0" : "DefaultGrid1"; };
    const auto areaLook = [&](const std::string& imageID) { return fmt::format("{}_{}", imageID, parity); };
    switch (CampEngine::CurrentCampType()) {
        case eCampType::EVENT: {
            const auto spec = Global::SpecMgr().GetEventCampSpec();
            if (_celldata && spec) {
                const std::string imageID = spec->GetTileImageID(_celldata->Areaid());
                // An area with its own image gets the parity as suffix, so "Sand" on an odd cell
                // becomes "Sand_1". An empty ID falls back to the ordinary tiles.
                if (!imageID.empty()) return areaLook(imageID);
            }
            return ordinary();
        }
        case eCampType::SUB_CREATURE: {
            const auto spec = Global::SpecMgr().CreatureCampSpec();
            if (_celldata && !spec) return ordinary();
            // A cell without a record never touches the spec, which may be null at this point; it
            // gets the plain creature tiles.
            const std::string imageID = _celldata ? spec->GetTileImageID(_celldata->Areaid()) : std::string();
            if (!imageID.empty()) return areaLook(imageID);
            return parity == 0 ? "CreatureGrid_1" : "CreatureGrid_2";
        }
        default:
            if (_celldata && (_celldata->IsMissionCell() || _celldata->IsDisabled())) {
                return parity == 0 ? "MissionGrid0" : "MissionGrid1";
            }
            return ordinary();
    }
}

std::string CampCell::GetCloudSkinName() const {
    switch (CampEngine::CurrentCampType()) {
        case eCampType::EVENT: return "CloudEvent_1";
        case eCampType::SUB_CREATURE: {
            const auto spec = Global::SpecMgr().CreatureCampSpec();
            // Premium areas share one skin, so this check comes before a number is worked out.
            if (spec && spec->IsPremiumArea(_position.x, _position.y)) return "CloudPremium_1";
            // Without a spec the area counts as ordinary and takes a CC_Cloud skin.
            const bool isDiorama = spec && spec->IsDioramaArea(_position.x, _position.y);
            const int number = CloudNumber(_position, CreatureCloudKinds);
            return isDiorama ? fmt::format("CC_DL_Cloud_{}", number) : fmt::format("CC_Cloud_{}", number);
        }
        default: {
            const auto spec = Global::SpecMgr().CampSpec();
            if (spec && spec->IsPremiumArea(_position.x, _position.y)) return "CloudPremium_1";
            return fmt::format("Cloud_{}", CloudNumber(_position, MainCloudKinds));
        }
    }
}
