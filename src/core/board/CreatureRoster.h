#pragma once

/// The player's creatures on the board, as the floors below the board reach them. The board's creature manager
/// provides it while the board's modules exist.
class CreatureRoster {
public:
    virtual ~CreatureRoster() = default;

    /// The power of every creature the player has.
    virtual int Totalpower() const = 0;
    /// How many creatures walk the board.
    virtual int CountRoruze() const = 0;
    /// Settles what the creatures did while the game was paused; the first step of a resume.
    virtual void HandlePauseTime() = 0;
    /// Takes every creature off the board; with `isDontSave`, without saving them.
    virtual void ReleaseAllCreatures(bool isDontSave) = 0;
};
