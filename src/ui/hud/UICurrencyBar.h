#pragma once

#include "core/events/SimpleEventType.h"
#include "data/specs/CurrencyType.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

class Animator;
class Button;
class Label;
struct SUserData;

/// A counter of one of the player's currencies. It counts smoothly to each new balance, sparkles when the balance
/// grows, and fills a gauge by the balance against the highest one that it has shown.
class UICurrencyBar : public Component {
public:
    static constexpr float CountSeconds = 1.0f;

    /// Takes over the balance and follows it until `Release`.
    virtual void Init();
    void Release();
    void OnValueChanged();
    void RefreshGauge();
    void SetVisible(bool visible);

    /// The number on screen, which runs behind the balance while it counts.
    int ShowingCount() const { return _intCurrentShowingCount; }

protected:
    /// What the family members differ in: the balance they follow, its record, and the news of its change.
    virtual int Balance(const SUserData& user) const = 0;
    virtual int Record(const SUserData& user) const = 0;
    virtual void RenewRecord(SUserData& user, int value) const = 0;
    virtual SimpleEventType ChangeEvent() const = 0;

    void Bind() override;
    void OnEnable() override;
    void OnDestroy() override { Release(); }

    void PlayAnim();

private:
    void Show(int count);
    void StopSparkle();

    Handle<Label> _textCount;
    Handle<Animator> _animator;
    Handle<SceneObject> _gaugebar;
    Handle<SceneObject> _particleEffect;
    int _intCurrentCount = 0;
    int _intCurrentShowingCount = 0;
    Tween _showingTween;
};

class UICoinBar final : public UICurrencyBar {
    int Balance(const SUserData& user) const override;
    int Record(const SUserData& user) const override;
    void RenewRecord(SUserData& user, int value) const override;
    SimpleEventType ChangeEvent() const override { return SimpleEventType::COINCHANGED; }
};

class UIPearlBar final : public UICurrencyBar {
    int Balance(const SUserData& user) const override;
    int Record(const SUserData& user) const override;
    void RenewRecord(SUserData& user, int value) const override;
    SimpleEventType ChangeEvent() const override { return SimpleEventType::PEARLCHANGED; }
};

/// Also a button that opens the shop on its diamond page.
class UIDiamondBar final : public UICurrencyBar {
public:
    void Init() override;
    void InitButtons();
    void OnButtonShop();
    void OnShowMainShop();
    /// The counter's little jump, which the shop plays on its own counter when a tap here opened it.
    using UICurrencyBar::PlayAnim;

private:
    int Balance(const SUserData& user) const override;
    int Record(const SUserData& user) const override;
    void RenewRecord(SUserData& user, int value) const override;
    SimpleEventType ChangeEvent() const override { return SimpleEventType::DIAMONDCHANGED; }
    void Bind() override;

    Handle<Button> _btnSelf;
    /// The "+" at the bar's end, which reaches past the bar: a tap on it opens the shop as one on the bar does.
    Handle<Button> _btnPlus;
    bool _isBound = false;
};

/// Where each currency's icon sits on the screen, for what flies to it. Each place is measured once, when first asked.
class CurrencyEffect final : public Component {
public:
    Vec2 GetScreenPosition(eCurrencyType type);

private:
    void Bind() override;

    struct Target {
        Handle<SceneObject> icon;
        Vec2 cached{0};
    };
    Target* Find(eCurrencyType type);

    Target _coin, _diamond, _pearl, _eventCurrency, _miniEventCurrency, _ancientTempleCurrency;
};
