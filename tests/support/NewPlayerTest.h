#pragma once

#include "save/DataManager.h"
#include "support/DesignDataTest.h"

/// A game test with `Global` running on the shipped design data, and a new player's state loaded and ready.
class NewPlayerTest : public DesignDataTest {
protected:
    NewPlayerTest() {
        LoadShippedDesignData();
        LoadSavedState();
    }

    static DataManager& Data() { return Global::DataMgr(); }

    /// Loads whatever is stored, as the game does at its start.
    static void LoadSavedState() {
        Data().CheckFirstPlayUser();
        Global::StartCoroutine(Data().Initialize());
    }
};
