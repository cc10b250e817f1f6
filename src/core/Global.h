#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "core/SingletonForGameObject.h"

enum class LoadMode;
class ModuleBase;

class AddressableManager;
class CloudDataManager;
class CommunityRewardManager;
class DataManager;
class EventCampManager;
class ForcingUpdateManager;
class HelpShiftManager;
class IRVManager;
class InAppPurchaser;
class LeanplumManager;
class LikeDelivationManager;
class LocalizationManager;
class PlaylogManager;
class PricingPolicyNotiManager;
class ResourceManager;
class ReviewDelivationManager;
class RewardedManager;
class SingularManager;
class SoundManager;
class SpecManager;
class WebViewManager;

/// The root of the running game. It makes the application managers in a fixed order, passes every frame, focus
/// change, pause and quit on to them, and switches scenes. A restart replaces it and all its managers.
class Global : public SingletonForGameObject<Global> {
public:
    Global();
    ~Global() override;

    // Each throws when its manager does not exist: before `Global` has made it, or once it is released.
    static ResourceManager& ResourceMgr();
    static SoundManager& SoundMgr();
    static IRVManager& IRVMgr();
    static SpecManager& SpecMgr();
    static InAppPurchaser& IAPMgr();
    static LocalizationManager& LocalizationMgr();
    static CloudDataManager& CloudDataMgr();
    static DataManager& DataMgr();
    static RewardedManager& RewardedMgr();
    static SingularManager& SingularMgr();
    static ReviewDelivationManager& ReviewMgr();
    static PricingPolicyNotiManager& PricingPolicyMgr();
    static LikeDelivationManager& LikeMgr();
    static CommunityRewardManager& CommunityRewardMgr();
    static PlaylogManager& PlaylogMgr();
    static EventCampManager& EventCampMgr();
    static ForcingUpdateManager& ForcingUpdateMgr();
    static ::WebViewManager& WebViewManager();
    static ::LeanplumManager& LeanplumManager();
    static ::AddressableManager& AddressableManager();
    static ::HelpShiftManager& HelpShiftManager();

    /// The manager of a class, or null, for code that also runs during start-up and teardown.
    template <typename Manager>
    static Manager* Find() {
        return static_cast<Manager*>(FindManager(typeid(Manager)));
    }

    static Handle<SceneObject> GameObject();

    /// Runs a routine on `Global`'s object, for a caller that has none or whose own may be deactivated.
    static RoutineHandle StartCoroutine(Routine routine);
    static void StopCoroutine(RoutineHandle routine) { routine.Stop(); }

    /// Loads a scene and makes it the active one.
    static Routine LoadSceneAsync(std::string sceneName, LoadMode mode);
    /// Enters a scene that is already loaded, and calls its controller's `StandbyScene`.
    static void ChangeActiveScene(const std::string& sceneName, const Callback<>& onComplete = {});

    static const std::string& AdID() { return Registered()->_adId; }
    static void SetAdID(std::string id) { Registered()->_adId = std::move(id); }

private:
    void CorvantaAwake() override;
    void CorvantaDestroy() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    static ModuleBase* FindManager(const std::type_info& type);
    void AddModule(ModuleBase& manager);
    void DestroyModule(const std::type_info& type);
    template <typename Call>
    void ForEachModule(Call call);

    void AdditiveLobyScene();
    /// Whether this is the registered one, and not a second that stays unregistered.
    bool IsTheRoot() const;

    // What the root asks of the floors above its own, written beside the list of its managers, where every floor is
    // seen: the managers made and released in their order, the device's advertising id, and the back key.
    void InitModules();
    void ReleaseModules();
    template <typename Manager>
    void CreateModule();
    void GetAdID();
    static void HandleBackKey();

    std::vector<std::unique_ptr<ModuleBase>> _managers;
    /// The managers that hear of frames and the like, in the order of their making.
    std::vector<ModuleBase*> _modules;
    std::string _adId;
    bool _isInitialized = false;
};
