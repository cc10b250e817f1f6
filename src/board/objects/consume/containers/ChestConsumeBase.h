#pragma once

#include <memory>
#include <string>

#include "analytics/AppEventTypes.h"
#include "board/objects/consume/ConsumeBehaviour.h"

class Animator;
struct ChestSpec;

/// A chest: locked ones are first bought open through a popup, and an open one throws its contents out as bubbles and
/// is used up. The contents record is chosen at the first tap, sale or discard and kept for this life, so that the
/// unlock popup shows the same price each time.
class ChestConsumeBase : public ConsumeBehaviour {
public:
    void Initialize(CampObjectBase& host) override;
    void OnSpawn() override;
    void OnConsume(Callback<bool> onFinished) override;
    void OnSold() override;
    void OnDiscard() override;

    void InitializeLockImage(bool locked);
    void SetActiveLockImage(bool locked);
    /// True when the contents came out, and the chest is used up.
    bool TrySpawnChestContents();

protected:
    /// The pinned record, which a caller takes once; 0 for none.
    virtual int TakeFixedContents() = 0;
    virtual bool IsEventChest() const = 0;

private:
    /// False when the record could not be rolled.
    bool ChooseContents();
    void ShowConfirmUI();
    void OnUnlockSuccess();
    void OnUnlockFail();
    void CheckMakeMysteriousSeal();
    bool CheckTutorial() const;
    void ReportDeal(DealWithChest::DEAL deal);

    std::shared_ptr<ChestSpec> _chestSpec;
    Callback<bool> _consumeFinished;
    Handle<Animator> _atLock;
    int _logChestSpecID = -1;
    std::string _logContents;
};
