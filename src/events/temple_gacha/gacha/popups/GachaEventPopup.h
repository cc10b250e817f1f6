#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/time/TimeSpan.h"
#include "engine/streams/Subscription.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/controls/Toggle.h"
#include "save/features/MPGachaData.h"
#include "ui/popups/AbstractPopup.h"

class IGachaBaseData;
class Label;
class ModuleGacha;

/// What the two gacha popups have alike: the event's time left, the step reached, the badges of the draw and quest
/// tabs, the guide arrow over the draw tab, and the music given back on closing.
class GachaEventPopup : public AbstractPopup {
public:
    static constexpr int DayId = 510217;
    static constexpr int HourId = 510222;
    static constexpr int MinuteId = 510223;

    void Hide() override;
    /// Till the end, or from the start when `isStart` is false; none without an event.
    std::optional<TimeSpan> GetRemainTimeUtc(bool isStart) const;

protected:
    /// The tag of the popup's log lines, and the text of its step label.
    virtual std::string_view LogName() const = 0;
    virtual int CurrentStepTextId() const = 0;

    /// Binds the shared parts; each popup calls it from its `Bind`.
    void BindShared();
    /// Follows the language and the module's badges; each popup calls it from its `CorvantaAwake`.
    void ListenShared();
    /// When the tab is there, its turning on opens its page by `open`.
    template <typename Popup>
    void BindTab(const Handle<Toggle>& tab, void (Popup::*open)()) {
        if (!tab) return;
        tab->OnValueChanged.Add(this, [this, open](bool on) {
            if (on) (static_cast<Popup*>(this)->*open)();
        });
    }
    /// Takes the running event for this opening: the module, or null after the error line and the popup closed.
    ModuleGacha* TakeRunningEvent();
    std::shared_ptr<MPGachaData::GachaUserData> User() const;
    void SetTimer();
    void SetStepLabel();
    /// The guide arrow over the draw tab, once the first quest is claimed; the draw tab ends it.
    void ShowTabArrow();
    void DisableTutorialArrow();
    /// At the player's first opening of the event: marks it seen, runs `show` (the event's explanation) and tells
    /// that the event was opened; at any later opening, nothing.
    void ShowTutorialOnce(const std::function<void()>& show);

    Handle<Label> _textTimeLeft;
    Handle<Label> _textCurrentStep;
    Handle<SceneObject> _tabArrow;
    Tween _tabArrowSequence;
    const IGachaBaseData* _currentGachaData = nullptr;
    float _duration = 0.5f;
    bool _isTutorialArrowEnable = false;

private:
    void OnChangedLanguage();
    void TickTimer();

    Handle<SceneObject> _gachaRedDot;
    Handle<SceneObject> _questRedDot;
    Handle<Label> _questRedDotCount;
    SubscriptionBag _timeDisposable;
    std::string _dayStr, _hourStr, _minuteStr;
};
