/*
 * Answers questions about the creature camp's board and keeps the progress of its dioramas. Cells,
 * objects and diorama records are searched afresh on each call, so no index has to be kept in step
 * with the lists. SetDioramaArea starts a diorama's record on its first donation and collects area
 * ids in it. IsCompleteDioramaArea later compares the size of that set with the design tables and
 * measures the time since the record began. Both pass what they find to RecordAnalytics when that
 * service is present.
 */
#include "save/camps/MPSubCreatureCamp.h"

#include <algorithm>

#include "base/time/DateTime.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "data/specs/SpecManager.h"
#include "save/RecordAnalytics.h"
#include "save/containers/StorageKeys.h"

namespace {

constexpr int QuestObjectID = 390195901;
constexpr int CellsOfAClearedDiorama = 10;
// Reported in place of a duration when the clock gives no usable one; 0 is already taken by a
// diorama finished within the hour.
constexpr int UnknownHours = -1;

std::shared_ptr<CampCellData> FindCell(const RecordList<CampCellData>& cells, int x, int y) {
    return RecordLists::FindFirst(cells, [=](const auto& cell) { return cell.X() == x && cell.Y() == y; });
}

std::shared_ptr<SCCDioramaData> FindDiorama(const RecordList<SCCDioramaData>& dioramas, int id) {
    return RecordLists::FindFirst(dioramas, [id](const auto& diorama) { return diorama.DioramaID == id; });
}

}  // namespace

void SCCDioramaData::Clear() {
    DioramaID = 0;
    AreaIds.clear();
}

MPSubCreatureCamp::MPSubCreatureCamp() : ContainerBase(StorageKeys::USER_SUB_CREATURE_CAMP_FILENAME) {}

std::string SSubCreatureCampData::ToString() const {
    return "SerializeDataBase => Test 0";
}

void SSubCreatureCampData::Clear() {
    // The base empties the four lists of the board but knows nothing of the dioramas, so they are
    // emptied here.
    SideCampData::Clear();
    DioramaDatas.clear();
}

bool SSubCreatureCampData::TrySetCellPaint(int x, int y, std::string paint, int decoLv) {
    const auto cell = FindCell(Cells, x, y);
    // Without a cell nothing is changed, so paint and decoration level are set together or not at
    // all.
    if (!cell) return false;
    cell->SetCellPaint(std::move(paint));
    cell->SetCellDecoLV(decoLv);
    return true;
}

bool SSubCreatureCampData::TrySetDioramaClearCell(int x, int y) {
    const auto cell = FindCell(Cells, x, y);
    if (!cell) return false;
    cell->SetDioramaClearCell(true);
    return true;
}

bool SSubCreatureCampData::IsGoalAreaCellDeactivated(int areaID) const {
    return std::ranges::any_of(Cells,
                               [=](const auto& cell) { return cell->Areaid() == areaID && cell->IsDeactivated(); });
}

int SSubCreatureCampData::GetObjectCount(int objectID) const {
    // The projection reads ObjectID through each shared pointer, which relies on the list never
    // holding null.
    return static_cast<int>(std::ranges::count(Objects, objectID, &SCampObjectData::ObjectID));
}

bool SSubCreatureCampData::IsExistsQObject() const {
    return GetObjectCount(QuestObjectID) > 0;
}

bool SSubCreatureCampData::IsExistCCSilhouette() const {
    return std::ranges::any_of(Objects, [](const auto& object) {
        // An object need not have silhouette data, so the pointer is tested first; a contained id
        // of 0 does not count as a request.
        return object->CCSilhouetteData && object->CCSilhouetteData->ContainedID() != 0;
    });
}

void SSubCreatureCampData::SetDioramaArea(int dioramaID, int areaID) {
    auto diorama = FindDiorama(DioramaDatas, dioramaID);
    const bool isFirstDonation = !diorama;
    // The start tick is taken only here. Later donations find this record and leave its tick
    // alone, so the duration runs from the first one.
    if (isFirstDonation) diorama = RecordLists::AppendNew(DioramaDatas, dioramaID, DateTime::UtcNow().Ticks());
    diorama->AreaIds.insert(areaID);
    if (RecordAnalytics* analytics = ServiceSlot<RecordAnalytics>::Get())
        analytics->DioramaDonated(dioramaID, isFirstDonation);
}

bool SSubCreatureCampData::IsOpenDioramaArea(int areaID) const {
    // An area is open as soon as one cell on the board carries its id.
    return RecordLists::Contains(Cells, areaID, &CampCellData::Areaid);
}

bool SSubCreatureCampData::IsAllOpenDioramaArea(const std::vector<int>& areaIDs) const {
    // An empty list gives true.
    return std::ranges::all_of(areaIDs, [this](int areaID) { return IsOpenDioramaArea(areaID); });
}

bool SSubCreatureCampData::IsClearDioramaPatch(const std::vector<int>& areaIDs) const {
    std::ptrdiff_t cleared = 0;
    for (const auto& cell : Cells) {
        // Adds one for each time the cell's area appears in the list, so an id listed twice counts
        // its cells twice. Areas with 6 and 4 cleared cells reach 10 and pass; 6 and 5 make 11 and
        // fail.
        if (cell->IsDioramaClearCell()) cleared += std::ranges::count(areaIDs, cell->Areaid());
    }
    return cleared == CellsOfAClearedDiorama;
}

bool SSubCreatureCampData::IsCompleteDioramaArea(int dioramaID) const {
    const auto diorama = FindDiorama(DioramaDatas, dioramaID);
    if (!diorama) {
        SRLog::LogErrorFormat("[ IsCompleteDioramaArea  ] dioramaID : {} null", dioramaID);
        return false;
    }
    // The set holds an area once however often it is given, so its size is the number of different
    // areas served.
    if (std::ssize(diorama->AreaIds) != Global::SpecMgr().TryGetDioramaAreaCount(dioramaID)) return false;

    const TimeSpan elapsed = DateTime::UtcNow() - DateTime(diorama->StartTickUTC);
    // Whole hours, rounded down: 90 minutes give 1 and 59 minutes give 0. A device clock set back
    // to or before the start gives -1.
    const int clearHours = elapsed.Ticks() > 0 ? Maths::TruncateToInt(elapsed.TotalHours()) : UnknownHours;
    if (RecordAnalytics* analytics = ServiceSlot<RecordAnalytics>::Get()) analytics->DioramaDone(dioramaID, clearHours);
    return true;
}
