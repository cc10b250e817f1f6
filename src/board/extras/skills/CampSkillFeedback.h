#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/extras/skills/CampSkillBase.h"
#include "board/extras/skills/SkillVisual.h"
#include "core/sound/E_SFX.h"

class CampCell;

/// A short answer to the player, with its sound: a pooled effect that plays its state "PLAY" for a fixed time.
class CampSkillFeedbackEffect : public CampSkillBase {
public:
    void Ignite() override;
    void UpdateMe(float delta) override;
    void Kill() override;
    void Destroy() override { _effect.Release(); }

protected:
    CampSkillFeedbackEffect(const std::string& templateName, float seconds, std::optional<E_SFX> sound);

    /// Once placed.
    void Play();

    SkillVisual _effect;

private:
    float _seconds;
    std::optional<E_SFX> _sound;
    float _timer = 0;
};

/// Over a creature that an advertisement woke.
class CampSkillAwakeRoruzeEffect final : public CampSkillFeedbackEffect {
public:
    explicit CampSkillAwakeRoruzeEffect(Vec3 displayPos);
};

/// Over dead land that orbs cannot heal.
class CampSkillCampCellImmunedEffect final : public CampSkillFeedbackEffect {
public:
    explicit CampSkillCampCellImmunedEffect(const CampCell& target);
};

/// Over an object that no creature can harvest.
class CampSkillNoMoreRoruzeEffect final : public CampSkillFeedbackEffect {
public:
    explicit CampSkillNoMoreRoruzeEffect(Vec3 cellDisplayPos);
};

/// Where something found no free cell to come out to.
class CampSkillNotEnoughCellEffect final : public CampSkillFeedbackEffect {
public:
    explicit CampSkillNotEnoughCellEffect(Vec3 worldPosition);
};

/// A line of text on the board.
class CampSkillToastEffect final : public CampSkillFeedbackEffect {
public:
    CampSkillToastEffect(int keyId, Vec3 worldPosition);
    /// It plays to its end even then; the release gives it back.
    void Kill() override {}
};

/// Follows a creature that is too tired to harvest.
class CampSkillTooTiredEffect final : public CampSkillFeedbackEffect {
public:
    explicit CampSkillTooTiredEffect(SceneObject& creature);
};

/// Sinks the cells of a cleared mission island, and then deletes the mission.
class CampSkillMissionReward final : public CampSkillBase {
public:
    float PRE_DELAY = 1;
    float TEXT_EFFECT_DELAY = 1;

    CampSkillMissionReward(std::vector<CampCell*> cells, int missionuid);

    void Ignite() override { DropCells(); }
    void UpdateMe(float delta) override;
    /// The mission goes at once.
    void Kill() override;

private:
    void DropCells();
    void DeleteMissionAndReleaseCamp();

    std::vector<CampCell*> _listCells;
    int _missionuid;
    float _cellDropTimer = 0;
    bool _bMissionDeleted = false;
};
