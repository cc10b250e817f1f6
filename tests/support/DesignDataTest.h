#pragma once

#include "core/Global.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/SpecManager.h"
#include "save/DataManager.h"
#include "support/DesignRows.h"
#include "support/GameTest.h"

/// A game test with `Global` and its managers running. It either fills `rows` and calls `LoadDesignData`, or calls
/// `LoadShippedDesignData`. Both load the event tables too, and select no event.
class DesignDataTest : public GameTest {
protected:
    DesignDataTest() { Global::Instance(); }

    static SpecManager& Specs() { return Global::SpecMgr(); }
    static DataManager& Data() { return Global::DataMgr(); }

    /// Loads whatever is stored, as the game does at its start.
    static void LoadSavedState() {
        Data().CheckFirstPlayUser();
        Global::StartCoroutine(Data().Initialize());
    }

    /// May be called again after a change to `rows`; as in the game, an event's table is loaded only once.
    void LoadDesignData() {
        const auto store = [](const auto& table) { RawDataManager::Instance().Serialize(table.TableName, table); };
        store(rows.base);
        store(rows.strings);
        store(rows.iap);
        store(rows.mainCamp);
        store(rows.diamondPass);
        store(rows.creatureCamp);
        for (const auto& [sheet, table] : rows.events) {
            RawDataManager::Instance().Serialize(TypeAssist::ToFileName(sheet), table);
        }
        Build();
    }

    void LoadShippedDesignData() {
        // In the data folder, the event tables are found without a download.
        for (const FileInfo& file : Files::List(services.folders.content / "remote")) {
            if (file.path.extension() == ".bytes") Files::Copy(file.path, services.folders.data / file.path.filename());
        }
        Build();
    }

    DesignRows rows;

private:
    static void Build() {
        RawDataManager::Instance().Initialize();
        RawDataManager::Instance().InitializeEventDataAddressable();
        Specs().ReInitCampSpec();
    }
};
