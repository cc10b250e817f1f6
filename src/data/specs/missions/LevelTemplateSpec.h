#pragma once

#include <memory>
#include <vector>

#include "base/EnumNames.h"
#include "base/Geometry.h"
#include "data/specs/SpecTable.h"

struct Raw_LevelTemplateDataSpec;

NAMED_ENUM(E_CLUSTER_TYPE, EMPTY, NORMAL, REWARD, QUEST, START);

struct ClusterCellSpec {
    int cellID = 0;
    /// Relative to the mission island's origin.
    Vec2Int coordinate{0};
    /// The healing needed, or `MissionEnergy::CompletelyDead`.
    int energy = 0;
};

/// The cells of a template that are filled together. Its id reads TMMS: type, main id, sub id.
struct LevelTemplateCluster {
    explicit LevelTemplateCluster(int id) : clusterID(id) { ParseID(); }

    void ParseID();
    void ParseAndAddCell(const Raw_LevelTemplateDataSpec& row);

    int clusterID;
    E_CLUSTER_TYPE type = E_CLUSTER_TYPE::EMPTY;
    int mainID = 0;
    int subID = 0;
    std::vector<ClusterCellSpec> listCells;
};

/// A layout from which missions are generated once the designed ones have run out.
struct LevelTemplateSpec {
    explicit LevelTemplateSpec(int id) : templateID(id) {}

    void AddCell(const Raw_LevelTemplateDataSpec& row);
    /// Files the clusters by type, once all cells are added.
    void ArrangeClusters();

    int templateID;
    SpecTable<LevelTemplateCluster> dictAllClusters;
    /// May be null.
    std::shared_ptr<LevelTemplateCluster> emptyCellCluster;
    SpecList<LevelTemplateCluster> listRewardClusters;
    SpecList<LevelTemplateCluster> listQuestClusters;
    SpecList<LevelTemplateCluster> listStartClusters;
    /// By main id, each list sorted by sub id. The clusters of one list hold successive levels of a chain.
    OrderedMap<int, SpecList<LevelTemplateCluster>> dictNormalChainClusters;

private:
    /// A template has one cluster of empty cells; should the data hold more, the last one counts.
    void ArrangeEmptyCellCluster(const std::shared_ptr<LevelTemplateCluster>& cluster);
    void ArrangeNormalCluster(const std::shared_ptr<LevelTemplateCluster>& cluster);
    void ArrangeRewardCluster(const std::shared_ptr<LevelTemplateCluster>& cluster);
    void ArrangeQuestCluster(const std::shared_ptr<LevelTemplateCluster>& cluster);
    void ArrangeStartCluster(const std::shared_ptr<LevelTemplateCluster>& cluster);
    void SortOrderNormalClusterChains();
};
