/*
 * Builds a mission template from its rows and sorts its clusters for use. AddCell groups cells by
 * cluster id, and the cluster reads its type and place from that id. ArrangeClusters then files
 * the clusters into the lists by type. It appends to those lists, so it should run once, after the
 * last cell.
 */
#include "data/specs/missions/LevelTemplateSpec.h"

#include <algorithm>

#include "data/raw/LandRows.h"
#include "data/specs/missions/MissionSpec.h"

// Splits the decimal digits: 1203 gives type 1 (NORMAL), main id 20 and sub id 3. This leaves one
// digit for the sub id and two for the main id.
void LevelTemplateCluster::ParseID() {
    constexpr int TypePlace = 1000;
    constexpr int MainPlace = 10;
    type = static_cast<E_CLUSTER_TYPE>(clusterID / TypePlace);
    mainID = clusterID % TypePlace / MainPlace;
    subID = clusterID % MainPlace;
}

void LevelTemplateCluster::ParseAndAddCell(const Raw_LevelTemplateDataSpec& row) {
    listCells.push_back({.cellID = row.id, .coordinate = {row.x, row.y}, .energy = row.energy});
}

void LevelTemplateSpec::AddCell(const Raw_LevelTemplateDataSpec& row) {
    // Skipped before the cluster is looked up, so a cluster exists only if it has at least one
    // real cell. Completely dead cells have a different value and are kept.
    if (row.energy == MissionEnergy::NoCell) return;
    dictAllClusters.FindOrAdd(row.clusterID, [&row] { return std::make_shared<LevelTemplateCluster>(row.clusterID); })
        ->ParseAndAddCell(row);
}

void LevelTemplateSpec::ArrangeClusters() {
    for (const auto& [id, cluster] : dictAllClusters) {
        // There is no default: a cluster whose type digit matches no case stays in
        // `dictAllClusters` but enters none of the lists.
        switch (cluster->type) {
            case E_CLUSTER_TYPE::EMPTY: ArrangeEmptyCellCluster(cluster); break;
            case E_CLUSTER_TYPE::NORMAL: ArrangeNormalCluster(cluster); break;
            case E_CLUSTER_TYPE::REWARD: ArrangeRewardCluster(cluster); break;
            case E_CLUSTER_TYPE::QUEST: ArrangeQuestCluster(cluster); break;
            case E_CLUSTER_TYPE::START: ArrangeStartCluster(cluster); break;
        }
    }
    SortOrderNormalClusterChains();
}

void LevelTemplateSpec::ArrangeEmptyCellCluster(const std::shared_ptr<LevelTemplateCluster>& cluster) {
    emptyCellCluster = cluster;
}

void LevelTemplateSpec::ArrangeNormalCluster(const std::shared_ptr<LevelTemplateCluster>& cluster) {
    dictNormalChainClusters[cluster->mainID].push_back(cluster);
}

void LevelTemplateSpec::ArrangeRewardCluster(const std::shared_ptr<LevelTemplateCluster>& cluster) {
    listRewardClusters.push_back(cluster);
}

void LevelTemplateSpec::ArrangeQuestCluster(const std::shared_ptr<LevelTemplateCluster>& cluster) {
    listQuestClusters.push_back(cluster);
}

void LevelTemplateSpec::ArrangeStartCluster(const std::shared_ptr<LevelTemplateCluster>& cluster) {
    listStartClusters.push_back(cluster);
}

void LevelTemplateSpec::SortOrderNormalClusterChains() {
    for (auto chain = dictNormalChainClusters.begin(); chain != dictNormalChainClusters.end(); ++chain) {
        // Rows may name clusters in any order: 1023, 1021, 1022 become 1021, 1022, 1023. Sub ids
        // cannot tie here, as two clusters with the same type, main id and sub id would share one
        // id.
        std::ranges::sort(chain.value(), {}, &LevelTemplateCluster::subID);
    }
}
