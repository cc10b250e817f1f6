// The managers of every floor that the root makes, in their order, and the root's other calls on the floors above
// its own. The root itself is in core/Global.cpp.

#include "analytics/PlaylogManager.h"
#include "analytics/SingularManager.h"
#include "base/Handle.h"
#include "base/Log.h"
#include "core/Global.h"
#include "core/ModuleBase.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/language/LocalizationManager.h"
#include "core/prompts/LikeDelivationManager.h"
#include "core/prompts/PricingPolicyNotiManager.h"
#include "core/prompts/ReviewDelivationManager.h"
#include "core/resources/ResourceManager.h"
#include "core/services/HelpShiftManager.h"
#include "core/services/LeanplumManager.h"
#include "core/services/WebViewManager.h"
#include "core/sound/SoundManager.h"
#include "data/specs/SpecManager.h"
#include "events/eventcamp/EventCampManager.h"
#include "net/ForcingUpdateManager.h"
#include "net/IRVManager.h"
#include "net/cloud/CloudDataManager.h"
#include "net/content/AddressableManager.h"
#include "platform_sdk/identity/AdId.h"
#include "rewards/CommunityRewardManager.h"
#include "rewards/RewardedManager.h"
#include "save/DataManager.h"
#include "shop/InAppPurchaser.h"
#include "ui/BackKey.h"

#if QUILLMARA_DEVELOPER
#include "scenes/devtools/DeveloperMenu.h"
#endif

namespace {

// Finds a manager by its type and never makes one. An accessor below that is called before
// CreateModule has run for its manager, or after ReleaseModules, therefore throws an
// EmptyHandleError that names the type, instead of handing out a null reference.
template <typename Manager>
Manager& Existing() {
    Manager* manager = Global::Find<Manager>();
    if (!manager) throw EmptyHandleError(typeid(Manager));
    return *manager;
}

}  // namespace

// clang-format off
ResourceManager& Global::ResourceMgr() { return Existing<ResourceManager>(); }
SoundManager& Global::SoundMgr() { return Existing<SoundManager>(); }
IRVManager& Global::IRVMgr() { return Existing<IRVManager>(); }
SpecManager& Global::SpecMgr() { return Existing<SpecManager>(); }
InAppPurchaser& Global::IAPMgr() { return Existing<InAppPurchaser>(); }
LocalizationManager& Global::LocalizationMgr() { return Existing<LocalizationManager>(); }
CloudDataManager& Global::CloudDataMgr() { return Existing<CloudDataManager>(); }
DataManager& Global::DataMgr() { return Existing<DataManager>(); }
RewardedManager& Global::RewardedMgr() { return Existing<RewardedManager>(); }
SingularManager& Global::SingularMgr() { return Existing<SingularManager>(); }
ReviewDelivationManager& Global::ReviewMgr() { return Existing<ReviewDelivationManager>(); }
PricingPolicyNotiManager& Global::PricingPolicyMgr() { return Existing<PricingPolicyNotiManager>(); }
LikeDelivationManager& Global::LikeMgr() { return Existing<LikeDelivationManager>(); }
CommunityRewardManager& Global::CommunityRewardMgr() { return Existing<CommunityRewardManager>(); }
PlaylogManager& Global::PlaylogMgr() { return Existing<PlaylogManager>(); }
EventCampManager& Global::EventCampMgr() { return Existing<EventCampManager>(); }
ForcingUpdateManager& Global::ForcingUpdateMgr() { return Existing<ForcingUpdateManager>(); }
// From here on the accessor has the same name as the class it returns. Inside Global that name
// means the function, so the class must be written with a leading :: in the template argument.
WebViewManager& Global::WebViewManager() { return Existing<::WebViewManager>(); }
LeanplumManager& Global::LeanplumManager() { return Existing<::LeanplumManager>(); }
AddressableManager& Global::AddressableManager() { return Existing<::AddressableManager>(); }
HelpShiftManager& Global::HelpShiftManager() { return Existing<::HelpShiftManager>(); }
// clang-format on

template <typename Manager>
void Global::CreateModule() {
    // A manager that is already there is kept, so a second call neither replaces it nor wakes it
    // again.
    if (Find<Manager>()) return;
    // The vector owns the manager through a unique_ptr. The reference points at the object on the
    // heap, so it stays valid when the vector grows for the managers that follow.
    ModuleBase& manager = *_managers.emplace_back(std::make_unique<Manager>());
    // A host component already placed under the root is used as it is, with its object as the
    // manager's root object. Otherwise a new object is made under the root and given the host.
    if (const auto host = Object().GetComponentInChildren<typename Manager::Host>()) {
        manager.SetRootObject(host->Object());
    } else {
        manager.CreateRootObject(Object()).AddComponent<typename Manager::Host>();
    }
    // Runs after the root object is set, so the manager can use it while waking, and before the
    // manager is added to the modules.
    manager.OnAppAwake();
    AddModule(manager);
}

// The order matters, because a manager is made, woken and added before the next one is begun.
// While waking it can reach those above it, but not those below: DataManager may ask for
// CloudDataManager, whereas asking for RewardedManager there would throw. A new manager belongs
// after the ones that it needs when it wakes.
void Global::InitModules() {
    CreateModule<ResourceManager>();
    CreateModule<SoundManager>();
    CreateModule<IRVManager>();
    CreateModule<SpecManager>();
    CreateModule<InAppPurchaser>();
    CreateModule<LocalizationManager>();
    CreateModule<CloudDataManager>();
    CreateModule<DataManager>();
    CreateModule<RewardedManager>();
    CreateModule<SingularManager>();
    CreateModule<ReviewDelivationManager>();
    CreateModule<PricingPolicyNotiManager>();
    CreateModule<LikeDelivationManager>();
    CreateModule<CommunityRewardManager>();
    CreateModule<PlaylogManager>();
    CreateModule<EventCampManager>();
    CreateModule<ForcingUpdateManager>();
    CreateModule<::WebViewManager>();
    CreateModule<::LeanplumManager>();
    CreateModule<::AddressableManager>();
    CreateModule<::HelpShiftManager>();
    // Set last, so that the flag does not show a half-built set as ready.
    _isInitialized = true;
}

// Lowers the flag before the first manager goes. From ForcingUpdateManager to ResourceManager the
// order is that of creation reversed, so a manager is destroyed before the earlier ones it may
// lean on: DataManager goes before CloudDataManager, and both before SpecManager. The web view and
// Leanplum managers stand outside that order and follow at the end.
void Global::ReleaseModules() {
    _isInitialized = false;
    DestroyModule(typeid(ForcingUpdateManager));
    DestroyModule(typeid(EventCampManager));
    DestroyModule(typeid(PlaylogManager));
    DestroyModule(typeid(ReviewDelivationManager));
    DestroyModule(typeid(SingularManager));
    DestroyModule(typeid(RewardedManager));
    DestroyModule(typeid(DataManager));
    DestroyModule(typeid(CloudDataManager));
    DestroyModule(typeid(LocalizationManager));
    DestroyModule(typeid(InAppPurchaser));
    DestroyModule(typeid(SpecManager));
    DestroyModule(typeid(IRVManager));
    DestroyModule(typeid(SoundManager));
    DestroyModule(typeid(ResourceManager));
    DestroyModule(typeid(::WebViewManager));
    DestroyModule(typeid(::LeanplumManager));

    // The other five have nothing to clean up, and are not told.
    _modules.clear();
    // Frees the managers themselves. It comes after the modules are cleared, since those were
    // added by reference and do not own them.
    _managers.clear();
}

// An id saved by an earlier run is taken without asking the platform. Otherwise the id arrives
// later through the callback, and until then _adId keeps the value it had.
void Global::GetAdID() {
    if (PlayerPrefsManager::HasKey(GameConst::KEY_AD_ID)) {
        _adId = PlayerPrefsManager::GetString(GameConst::KEY_AD_ID, "0");
        return;
    }
    Velmora::AdvertisingId::RequestAdvertisingId(
        {this, [this](const std::string& advertisingId, bool /*trackingEnabled*/, const std::string& error) {
             // The id is saved on success alone. After an error no key is written, so the next
             // call asks again.
             if (error.empty()) {
                 _adId = advertisingId;
                 PlayerPrefsManager::SetString(GameConst::KEY_AD_ID, _adId);
             }
             // A device that simply has an id reports no error: that is no failure to raise.
             const std::string line = fmt::format("AdID: {}, error: {}", _adId, error);
             if (error.empty()) {
                 Log::Info("{}", line);
             } else {
                 SRLog::LogError(line);
             }
         }});
}

void Global::HandleBackKey() {
#if QUILLMARA_DEVELOPER
    // The developer menu gets the key first, but does not keep it from the handler below, which
    // runs in either case.
    DeveloperMenu::HandleKey();
#endif
    ::HandleBackKey();
}
