#pragma once

#include <map>
#include <memory>

#include "base/Callback.h"
#include "net/packets/SupportPackets.h"
#include "rewards/E_CsInfoType.h"
#include "ui/popups/AbstractPopup.h"

class Image;
class Label;
class LocalizationText;
struct DiamondShopSpec;
struct FireflyMagicBoxSpec;
struct ObjectSpec;

/// Hands over one customer-service entry, VIP reward or coupon reward: the server's comment, what it gives, and Claim.
/// An entry that cannot be granted now closes the popup at once and reports why, granting nothing. Each entry reports
/// exactly once; a grant is saved, with the manager's note that it was granted, before it reports.
class PopupUserissue final : public AbstractPopup {
public:
    // What became of an entry.
    static constexpr int Claimed = 1;
    static constexpr int NotFound = 2;
    static constexpr int AlreadyOwned = 3;
    static constexpr int NotAvailable = 4;
    /// Granted here, but no save holds it yet. It is never reported: the server offers it again should the game end
    /// before a save holds the grant, and a save that does holds the note that only the report is missing.
    static constexpr int ClaimedUnsaved = -1;

    /// `callbackComplete` hears the entry's id and what became of it; `callbackGranted` hears the id with the grant,
    /// before the save.
    void SetSpec(const CsInfo& info, Callback<int, int> callbackComplete, Callback<int> callbackGranted);
    void SetSpec(const EventCouponReward& reward, Callback<int, int> callbackComplete, Callback<int> callbackGranted);
    void OnButtonClaim();

    const CsInfo& Info() const { return info; }
    /// The result code of an entry that the checks refuse; none when it can be shown.
    static std::optional<int> CheckEntry(const CsInfo& entry);
    /// The string of a gacha's currency; an unknown gacha takes the first one's, with a log line.
    static int GetGachaCurrencyStringID(int gachaEventType);

private:
    void Bind() override;
    void AndroidBackButton() override {}
    void ShowContainer(E_CsInfoType type);
    /// Fills the container of the entry's kind; the refusal's code when it cannot be shown.
    std::optional<int> Fill();
    void Finish(int state);
    /// False when the kind's feature has ended since the entry was shown.
    bool Grant();
    void ShowCount(Label& text) const;

    Handle<Button> buttonClaim;
    Handle<Button> buttonConfirm;
    Handle<Label> textComent;
    std::map<E_CsInfoType, Handle<SceneObject>> containers;
    Handle<Label> _textDiamondCount;
    Handle<SceneObject> containerSpecialBadge;
    Handle<Image> imgItemIcon[3];
    Handle<Label> textItemCount[4];
    Handle<Image> _imgObject;
    Handle<Label> textGeneralItemCount;
    Handle<Image> _imgCreature;
    Handle<Label> _textGeneralCreatureCount;
    Handle<Label> textDiamonPassProgress;
    Handle<Label> textDiamonPassReward;
    Handle<Image> _imgEventObject;
    Handle<SceneObject> eventPref_object;
    Handle<SceneObject> eventPrefParent_object;
    Handle<SceneObject> eventPref_unlock;
    Handle<SceneObject> eventPrefParent_unlock;
    Handle<Label> textGeneralItemCount_Event;
    Handle<LocalizationText> textEventName;
    Handle<Label> textEventAreaUnlock;
    Handle<Image> _imgCreatureCampObject;
    Handle<Label> textGeneralItemCount_CreatureCamp;
    Handle<LocalizationText> _textGachaCurrencyName;
    Handle<Label> _textGachaCurrencyAmount;
    Handle<Label> _textAncientTempleCurrencyAmount;
    Handle<Label> _textLumoraCollectionCardPackCount;

    CsInfo info;
    E_CsInfoType infoType = E_CsInfoType::DIAMONDPACK;
    Callback<int, int> callbackComplete;
    Callback<int> callbackGranted;
    std::shared_ptr<DiamondShopSpec> diamondShopSpec;
    std::shared_ptr<FireflyMagicBoxSpec> fireflyMagicBoxSpec;
    std::shared_ptr<ObjectSpec> objectSpec;
    bool _isOpen = false;
};
