#pragma once

#include "driver/Gallery.h"
#include "support/PlayTest.h"
#include "ui/popups/PopupManager.h"

/// A test on the gallery's stage: a new player and the popups, with real input, but no loader and no board.
class PopupTest : public PlayTest {
protected:
    void SetUp() override {
        Game().LaunchBlank();
        Gallery::Staged([] {}).show(Game());
    }

    static PopupManager& Popups() { return PopupManager::Instance(); }
    /// The id of the top popup, or nothing.
    std::string TopPopup() { return State("popup").AsString(); }
};
