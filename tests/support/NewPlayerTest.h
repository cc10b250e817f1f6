#pragma once

#include "support/DesignDataTest.h"

/// A game test with `Global` running on the shipped design data, and a new player's state loaded and ready.
class NewPlayerTest : public DesignDataTest {
protected:
    NewPlayerTest() {
        LoadShippedDesignData();
        LoadSavedState();
    }
};
