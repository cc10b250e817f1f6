#pragma once

#include <string>

#include "base/Geometry.h"
#include "board/extras/skills/CampSkillBase.h"
#include "board/extras/skills/SkillVisual.h"

class Animator;

/// Shows a pooled effect for a fixed time.
class CampSkillFX : public CampSkillBase {
public:
    CampSkillFX(const std::string& prefabName, float duration) : _effect(prefabName), _timer(duration) {}

    void Show(Vec3 worldPos);
    /// The paints are for an effect that colours a cell.
    void Show(SceneObject& parent, const std::string& paintData_1, const std::string& paintData_2);
    Handle<Animator> GetAnimator() const;

    void UpdateMe(float delta) override;
    void Destroy() override { _effect.Release(); }

protected:
    SkillVisual _effect;

private:
    float _timer;
};

/// Shows a pooled effect until the animation that its trigger "play" starts is over.
class CampSkillAnimatorFX : public CampSkillBase {
public:
    CampSkillAnimatorFX(const std::string& prefabName, Vec3 worldPos);

    void Ignite() override;
    void UpdateMe(float delta) override;
    void Destroy() override { _effect.Release(); }

protected:
    SkillVisual _effect;

private:
    Handle<Animator> _animator;
};
