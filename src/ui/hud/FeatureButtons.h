#pragma once

#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

class Button;
class CampObjectBase;
struct QuestEvent;

/// Invites the player to the creature camp once it can be played, and lights up when a statue's creature-discovery
/// quest is ready to clear.
class UICreatureCampButton final : public Component {
public:
    void Init();
    void Release();

private:
    void Bind() override;
    void OnDestroy() override { Release(); }

    void OnOpenStatusChanged();
    void OnQuest(const QuestEvent& event);
    void OnStatueProgress(CampObjectBase& statue);
    void CheckQuest();
    void CheckQuestAtEndOfFrame();
    void RefreshVisibility();
    void OnClick();

    Handle<Button> _btnSelf;
    Handle<SceneObject> _effectGo;
    RoutineHandle _delayedCheck;
    bool _isBound = false;
};

/// Opens the creature collection; marks itself while something there can be merged.
class UICreatureInfoButton final : public Component {
public:
    void Init();
    void Release();
    /// The next tap opens the tab of this egg, with an arrow pointing at the button until then.
    void ShowRelicTutorial(int targetCreatureEggID);

private:
    void Bind() override;
    void Update() override;
    void OnDestroy() override { Release(); }

    void MarkForCheck() { _bNeedToCheckMergable = true; }
    void RefreshVisibility();
    void OnAreaUnlocked();
    void OnClick();

    Handle<Button> _btnSelf;
    Handle<SceneObject> _containerAlert;
    Handle<SceneObject> _arrowAlert;
    int _targetCreatureEggID = 0;
    bool _bNeedToCheckMergable = false;
    bool _isBound = false;
};

/// Shows while a discovered object waits for its chain to be looked at.
class UIDiscoveryAlertButton final : public Component {
public:
    void Init();
    void Release();
    const std::vector<int>& TargetObjectIds() const { return _targetObjectIds; }

private:
    void Bind() override;
    void OnDestroy() override { Release(); }

    void RefreshEntries();
    void OnClick();
    void OnChainClosed(int chainId);

    Handle<Button> _btnSelf;
    std::vector<int> _targetObjectIds;
    bool _isBound = false;
};

/// Offers the download of new content, until a download from its popup has completed in this run.
class UIResourceDownloadButton final : public Component {
public:
    void Init();

private:
    void Bind() override;
    void OnClick();
    /// Comes back while more content waits.
    void OnDownloadComplete();

    Handle<Button> _btnSelf;
    bool _isBound = false;
};

/// Offers the subscription's daily reward, in the main camp only.
class UIVipButton final : public Component {
public:
    void Init();
    void Release();
    void Refresh();
    void SetGuideSubscriptionMode();
    void OnShowMainShop();

private:
    void Bind() override;
    void OnDestroy() override { Release(); }

    void OnClick();

    Handle<Button> _btnSelf;
    Handle<SceneObject> _containerArrow;
    Handle<SceneObject> _containerEffect;
    bool _isBound = false;
};
