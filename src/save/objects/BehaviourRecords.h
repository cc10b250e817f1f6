#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/codec/Fields.h"
#include "base/codec/Stamp.h"

// What each behaviour of a board object saves. The behaviours keep these records and write them through their
// setters, each of which takes a new stamp: the object that holds a record writes its kept bytes again only when one
// of its records' stamps has moved (see `SCampObjectData::CodecStamp`).

/// The stamp that every behaviour's record carries. It is not the codec's own (`CodecStamp`), so the encoder keeps no
/// bytes for a behaviour's record apart from those of the object around it.
class BehaviourRecord {
public:
    std::uint64_t StampValue() const { return _stamp.Value(); }
    void CodecAfterRead() { _stamp.Renew(); }

protected:
    template <class T, class Value>
    void Set(T& field, Value&& value) {
        // Writing what is there already leaves the record as the last save wrote it.
        if (field == value) return;
        field = std::forward<Value>(value);
        _stamp.Renew();
    }

private:
    Codec::Stamp _stamp;
};

class ObjectHarvestDataToSave : public BehaviourRecord {
public:
    int RemainHarvestCount() const { return _remainHarvestCount; }
    void SetRemainHarvestCount(int count) { Set(_remainHarvestCount, count); }
    /// The seconds of cool-down left.
    std::int64_t NextHarvestTime() const { return _nextHarvestTime; }
    void SetNextHarvestTime(std::int64_t seconds) { Set(_nextHarvestTime, seconds); }

    CODEC_FIELDS(Codec::Named("remainHarvestCount", _remainHarvestCount),
                 Codec::Named("nextHarvestTime", _nextHarvestTime))

private:
    int _remainHarvestCount = 0;
    std::int64_t _nextHarvestTime = 0;
};

class ObjectChargeDataToSave : public BehaviourRecord {
public:
    /// The only entry of `ChargedItems` until the object is filled for the first time.
    static constexpr int NotFilledYet = -1;

    const std::vector<int>& ChargedItems() const { return _chargedItems; }
    void SetChargedItems(std::vector<int> items) { Set(_chargedItems, std::move(items)); }
    int RemainChargeableCount() const { return _remainChargeableCount; }
    void SetRemainChargeableCount(int count) { Set(_remainChargeableCount, count); }
    /// When the current charge began, in local ticks.
    std::int64_t ChargeStarTime() const { return _chargeStarTime; }
    void SetChargeStarTime(std::int64_t ticks) { Set(_chargeStarTime, ticks); }
    /// The seconds left of the current charge, kept while it is paused.
    std::int64_t NextChargeTime() const { return _nextChargeTime; }
    void SetNextChargeTime(std::int64_t seconds) { Set(_nextChargeTime, seconds); }
    bool IsChargePause() const { return _isChargePause; }
    void SetChargePause(bool isPaused) { Set(_isChargePause, isPaused); }

    CODEC_FIELDS(Codec::Named("chargedItems", _chargedItems),
                 Codec::Named("remainChargeableCount", _remainChargeableCount),
                 Codec::Named("chargeStarTime", _chargeStarTime), Codec::Named("nextChargeTime", _nextChargeTime),
                 Codec::Named("isChargePause", _isChargePause))

private:
    std::vector<int> _chargedItems;
    int _remainChargeableCount = 0;
    std::int64_t _chargeStarTime = 0;
    std::int64_t _nextChargeTime = 0;
    bool _isChargePause = false;
};

class ObjectSpawnDataToSave : public BehaviourRecord {
public:
    int RemainSpawnCount() const { return _remainSpawnCount; }
    void SetRemainSpawnCount(int count) { Set(_remainSpawnCount, count); }
    /// The seconds left until the next spawn; 0 when none is pending.
    std::int64_t NextSpawnTime() const { return _nextSpawnTime; }
    void SetNextSpawnTime(std::int64_t seconds) { Set(_nextSpawnTime, seconds); }

    CODEC_FIELDS(Codec::Named("remainSpawnCount", _remainSpawnCount), Codec::Named("nextSpawnTime", _nextSpawnTime))

private:
    int _remainSpawnCount = 0;
    std::int64_t _nextSpawnTime = 0;
};

class ObjectConsumeDataToSave : public BehaviourRecord {
public:
    int RemainConsumeCount() const { return _remainConsumeCount; }
    void SetRemainConsumeCount(int count) { Set(_remainConsumeCount, count); }
    /// 0 for a chest with random contents.
    int FixedChestContentsID() const { return _fixedChestContentsID; }
    void SetFixedChestContentsID(int id) { Set(_fixedChestContentsID, id); }

    CODEC_FIELDS(Codec::Named("remainConsumeCount", _remainConsumeCount),
                 Codec::Named("fixedChestContentsID", _fixedChestContentsID))

private:
    int _remainConsumeCount = 0;
    int _fixedChestContentsID = 0;
};

/// A seal and the object inside it.
class DimesionDataToSave : public BehaviourRecord {
public:
    /// In local ticks.
    std::int64_t SpawnTime() const { return _spawnTime; }
    void SetSpawnTime(std::int64_t ticks) { Set(_spawnTime, ticks); }
    int ContainedID() const { return _containedID; }
    void SetContainedID(int id) { Set(_containedID, id); }

    CODEC_FIELDS(Codec::Named("spawnTime", _spawnTime), Codec::Named("containedID", _containedID))

private:
    std::int64_t _spawnTime = 0;
    int _containedID = 0;
};

class FireFlyMagicBoxDataToSave : public BehaviourRecord {
public:
    /// The id of the box's offer.
    int Fid() const { return _fid; }
    void SetFid(int id) { Set(_fid, id); }
    void SetPaymentProcessing(bool isProcessing) { Set(_paymentprecessing, isProcessing); }
    /// In local ticks.
    std::int64_t SpawnTime() const { return _spawnTime; }
    void SetSpawnTime(std::int64_t ticks) { Set(_spawnTime, ticks); }

    CODEC_FIELDS(Codec::Named("fid", _fid), Codec::Named("paymentprecessing", _paymentprecessing),
                 Codec::Named("spawnTime", _spawnTime))

private:
    int _fid = 0;
    bool _paymentprecessing = false;
    std::int64_t _spawnTime = 0;
};

class ObjectQuestDataToSave : public BehaviourRecord {
public:
    std::string ToString() const;

    /// 0 until a quest is drawn.
    int Qid() const { return _qid; }
    void SetQid(int id) { Set(_qid, id); }
    int Progress() const { return _progress; }
    void SetProgress(int progress) { Set(_progress, progress); }
    int TargetID() const { return _targetID; }
    void SetTargetID(int id) { Set(_targetID, id); }

    CODEC_FIELDS(Codec::Named("qid", _qid), Codec::Named("progress", _progress), Codec::Named("targetID", _targetID))

private:
    int _qid = 0;
    int _progress = 0;
    int _targetID = 0;
};

class ObjectCreationPackDataToSave : public BehaviourRecord {
public:
    /// The objects still in the pack.
    const std::vector<int>& Items() const { return _items; }
    void SetItems(std::vector<int> items) { Set(_items, std::move(items)); }

    CODEC_FIELDS(Codec::Named("items", _items))

private:
    std::vector<int> _items;
};

class ObjectGrowDataToSave : public BehaviourRecord {
public:
    /// Local ticks when the object is made; from when it starts to grow, the seconds left.
    std::int64_t SpawnTime() const { return _spawnTime; }
    void SetSpawnTime(std::int64_t time) { Set(_spawnTime, time); }

    CODEC_FIELDS(Codec::Named("spawnTime", _spawnTime))

private:
    std::int64_t _spawnTime = 0;
};

/// A silhouette asks for an object, and opens an area when it is given.
class SilhouetteDataToSave : public BehaviourRecord {
public:
    int ContainedID() const { return _containedID; }
    void SetContainedID(int id) { Set(_containedID, id); }
    int UnlockID() const { return _unlockID; }
    void SetUnlockID(int id) { Set(_unlockID, id); }
    bool IsTargetGiven() const { return _isTargetGiven; }
    void SetTargetGiven(bool isGiven) { Set(_isTargetGiven, isGiven); }

    CODEC_FIELDS(Codec::Named("containedID", _containedID), Codec::Named("unlockID", _unlockID),
                 Codec::Named("isTargetGiven", _isTargetGiven))

protected:
    int _containedID = 0;
    int _unlockID = 0;
    bool _isTargetGiven = false;
};

class EventRewardSilhouetteDataToSave : public SilhouetteDataToSave {};

class CreatureSilhouetteDataToSave : public SilhouetteDataToSave {
public:
    void Init(int id, int unlockAreaID, int leftoverObjectID, int rewardSetIndex);
    void SetFinish() { SetTargetGiven(true); }

    int SilhouetteLeftoverObjectID() const { return _silhouetteLeftoverObjectID; }
    int SilhouetteRewardSetIndex() const { return _silhouetteRewardSetIndex; }

    CODEC_FIELDS(Codec::Named("containedID", _containedID), Codec::Named("unlockID", _unlockID),
                 Codec::Named("isTargetGiven", _isTargetGiven),
                 Codec::Named("silhouetteLeftoverObjectID", _silhouetteLeftoverObjectID),
                 Codec::Named("silhouetteRewardSetIndex", _silhouetteRewardSetIndex))

private:
    int _silhouetteLeftoverObjectID = 0;
    int _silhouetteRewardSetIndex = 0;
};
