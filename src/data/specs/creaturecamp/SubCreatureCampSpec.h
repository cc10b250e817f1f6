#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/specs/SpecTable.h"
#include "data/specs/camps/CampGridSize.h"
#include "data/specs/camps/CampSettings.h"
#include "data/specs/camps/EventLandUnlockSpec.h"
#include "data/specs/camps/LandData.h"
#include "data/specs/camps/PremiumAreaData.h"

struct RawSubCCDataContainer;
struct Raw_CCSettingSpec;

/// The layout and settings of the creature camp. Unlike the other camps, it never makes up an area that it lacks.
class SubCreatureCampSpec : public CampGridSize {
public:
    static constexpr std::string_view UNIQUE_ID = "EVENT_UNIQUE_ID";
    static constexpr std::string_view NAME_STRING_ID = "EVENT_NAME_STRING_ID";
    static constexpr std::string_view CAM_POS_X = "EVENT_CAMERA_POSITION_X";
    static constexpr std::string_view CAM_POS_Y = "EVENT_CAMERA_POSITION_Y";
    static constexpr std::string_view CAM_BOUND_X = "EVENT_CAMERA_BOUND_X";
    static constexpr std::string_view CAM_BOUND_Y = "EVENT_CAMERA_BOUND_Y";
    static constexpr std::string_view CAM_BOUND_MIN_X = "EVENT_CAMERA_BOUND_MIN_X";
    static constexpr std::string_view CAM_BOUND_MIN_Y = "EVENT_CAMERA_BOUND_MIN_Y";
    static constexpr std::string_view SOUND_BGM = "EVENT_SOUND_BGM";
    static constexpr std::string_view SOUND_AMBI = "EVENT_SOUND_AMBI";
    static constexpr std::string_view SOUND_PLAYTIME = "EVENT_SOUND_PLAYTIME";

    void ParseData(const RawSubCCDataContainer& table);
    /// Gives back the widgets of the premium areas; the others show none.
    void ReleaseAreaData();
    void Clear();

    int UID() const { return _settings.Number(UNIQUE_ID); }
    int TitleStringID() const { return _settings.Number(NAME_STRING_ID); }
    /// The cell that the camera starts on, and its bounds in world units.
    Vec2Int CamPos() const { return _settings.Point(CAM_POS_X, CAM_POS_Y); }
    Vec2Int CamBound() const { return _settings.Point(CAM_BOUND_X, CAM_BOUND_Y); }
    Vec2Int CamBoundMin() const {
        return _settings.Point(CAM_BOUND_MIN_X, CAM_BOUND_MIN_Y, CampSettings::DefaultCameraMin);
    }
    std::string BGM() const { return _settings.String(SOUND_BGM); }
    std::string Ambient() const { return _settings.String(SOUND_AMBI); }
    int BGMLength() const { return _settings.Number(SOUND_PLAYTIME); }

    std::shared_ptr<AreaData> GetAreaData(int areaID) const;
    std::shared_ptr<PremiumAreaData> GetPremiumAreaData(int areaID) const;
    SpecList<PremiumAreaData> GetPremiumAreaDatas() const { return _premiumAreas; }
    bool IsPremiumArea(int posX, int posY) const;

    /// 0, or empty, for an area without a look of its own.
    int GetAreaCategory(int areaID) const { return LookOf(areaID).AreaCategory; }
    std::string GetTileImageID(int areaID) const { return LookOf(areaID).TileImageID; }
    std::string GetLandColor(int areaID) const { return LookOf(areaID).LandColor; }
    int GetLandDeco(int areaID) const { return LookOf(areaID).LandDeco; }

    bool IsDioramaArea(int posX, int posY) const;
    /// Halfway between the areas' cells that are nearest to the origin and farthest from it.
    Vec2Int GetDioramaCenter(const std::vector<int>& areaIDs) const;

    std::string ToString() const;

    std::vector<LandData> DisabledCells;

private:
    void ParseSettingData(const std::vector<Raw_CCSettingSpec>& rows);
    void ParseLandData(const std::vector<Raw_CCLandData>& rows);
    void ParseEventLandUnlock(const std::vector<Raw_CCLandUnlockData>& rows);
    const EventLandUnlockSpec& LookOf(int areaID) const;

    SpecList<AreaData> _areas;
    SpecList<PremiumAreaData> _premiumAreas;
    SpecTable<EventLandUnlockSpec> _landUnlocks;
    CampSettings _settings;
};
