#pragma once

#include <memory>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"

class Button;
class CardElement;
class Label;
class LumoraCollectionAlbumSetSlot;
class ModuleLumoraCollection;
struct LumoraCollectionAlbumSetSpec;

/// The nine cards of one set, inside the album, with the set's reward. Looking at a card takes its new mark away.
class PopupLumoraCollectionCardSet : public Component {
public:
    void Open(int albumSetID, Callback<> onRefreshParent);
    void Refresh();
    void Close();

    int AlbumSetID() const { return _albumSetID; }

private:
    void Bind() override;
    void RefreshCards();
    void OnClickClaimReward();

    Handle<Label> _txtSetName;
    std::vector<Handle<CardElement>> _cardSlots;
    Handle<LumoraCollectionAlbumSetSlot> _albumSetSlot;
    Handle<Button> _btnClose;
    int _albumSetID = 0;
    Handle<ModuleLumoraCollection> _module;
    std::shared_ptr<const LumoraCollectionAlbumSetSpec> _setSpec;
    Callback<> _onRefreshParent;
};
