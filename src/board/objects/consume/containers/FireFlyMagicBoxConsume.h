#pragma once

#include <memory>
#include <string>

#include "board/objects/consume/containers/TimedOfferConsume.h"

class Animator;
struct FireflyMagicBoxSpec;

/// A locked box that offers a product for a limited time. Bought, it unlocks and stays; the next tap opens it into its
/// bonus objects and diamonds. Unbought, it leaves the board when the time is up.
class FireFlyMagicBoxConsume final : public TimedOfferConsume {
public:
    void Initialize(CampObjectBase& host) override;
    void OnSpawn() override;
    void OnSold() override;
    void OnConsume(Callback<bool> onFinished) override;

    /// The box was paid for, through its popup or a purchase delivered otherwise.
    void OnUnlockSuccess();
    void OnUnlockFail();
    bool TrySpawnChestContents();
    void SetActiveLockImage(bool locked);
    void SetFixedContents(int id) { _fixedContentsID = id; }

private:
    void OnTimeOver() override;
    bool IsTimeLimited() const override;
    std::shared_ptr<FireflyMagicBoxSpec> SetSpec();

    std::shared_ptr<FireflyMagicBoxSpec> _ffmSpec;
    int _fixedContentsID = 0;
    Callback<bool> _consumeFinished;
    Handle<SceneObject> _goLockImage;
    Handle<Animator> _atLock;
    std::string _logContents;
};
