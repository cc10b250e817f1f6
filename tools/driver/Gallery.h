#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/time/DateTime.h"
#include "driver/Registry.h"

/// The pages that `gallery` draws, and in which a test looks for text that does not fit.
///
///     void ShowBuffering() { PopupManager::Instance().Show(E_Resource::Popup_Video_Buffering); }
///     const Register<GalleryPage> Buffering("PopupVideoBuffering", Gallery::Staged(ShowBuffering));
namespace Gallery {

/// A page whose screen no player meets as the game was started, such as the intro when there is no network: the
/// gallery names it and goes on with the others.
struct Unavailable : DriveError {
    using DriveError::DriveError;
};

/// A page that is set up in front of a sky, with the managers, the design data, a new player's state, and the popup,
/// toast and cover layers.
GalleryPage Staged(std::function<void()> show);
/// A staged page drawn on a date of its own, for a screen that shows what it should only on some days, such as a
/// season or an event window.
GalleryPage StagedOn(DateTime date, std::function<void()> show);
/// A new player's board behind a staged page, whose modules draw the pictures of objects.
void StageBoard();
/// The real start-up of a new player, as far as a script of commands takes it; `show` adds what the script cannot.
GalleryPage Played(std::string script, std::function<void()> show = {});

GalleryPageMap AllPages();
/// Shows a page in a blank application, and lets it settle.
void Open(Driver& driver, const GalleryPage& page);

}  // namespace Gallery
