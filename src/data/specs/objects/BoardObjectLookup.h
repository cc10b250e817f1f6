#pragma once

class CampObjectBase;

/// The objects on the board, as the mission records and the events read them. The board's object factory provides it
/// while the board's modules exist.
class BoardObjectLookup {
public:
    virtual ~BoardObjectLookup() = default;

    /// The highest level of a chain among the objects on the board; 0 when there is none.
    virtual int GetMaxPossessLevelByChain(int chainID) const = 0;
    /// The object's id.
    virtual int ObjectIDOf(const CampObjectBase& object) const = 0;
};
