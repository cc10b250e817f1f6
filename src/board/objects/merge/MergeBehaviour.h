#pragma once

#include "board/objects/behaviours/ObjectBehaviour.h"
#include "board/objects/merge/MergeResult.h"

/// Rolls what comes of merging objects like its host.
class MergeBehaviour : public ObjectBehaviour {
public:
    struct Counts {
        int levelUp = 0;
        int levelStay = 0;
    };

    /// Three make one and five make two.
    static Counts CalcMergeResultObjectCount(int count);

    /// Also scores the merge, and advances any prompt whose sign it adds: ask once for each merge.
    virtual MergeResult TryGetMergeResult(int count);

protected:
    /// A result with its counts and no items yet.
    static MergeResult BeginResult(int count);
    void AddSameLevelItems(MergeResult& result) const;
    /// How many bonus objects come with one level-up result.
    int RollBonusCount() const;
    std::vector<int> RollBonusObjects(int count) const;

private:
    void AddLevelUpItems(MergeResult& result, int count) const;
};

/// Merged eggs hatch into creatures. An egg without a design record for that gives no items.
class EggMergeBehaviour final : public MergeBehaviour {
public:
    MergeResult TryGetMergeResult(int count) override;

private:
    void AddEggBonus(MergeResult& result) const;
};
