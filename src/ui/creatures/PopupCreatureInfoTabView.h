#pragma once

#include <memory>
#include <vector>

#include "base/Callback.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/RecyclingList.h"

class Image;
class Label;
class LocalizationText;
class PopupCreatureInfoTabView;
struct ObjectSpec;

/// The tab of one egg chain: its name, picture and holdings, or a lock while nothing of it is discovered.
class CreatureTab final : public ListCell {
public:
    void SetData(std::shared_ptr<ObjectSpec> spec, PopupCreatureInfoTabView& parent);
    void RefreshStatus();
    void RefreshCellView() override;
    void OnClick();

    const std::shared_ptr<ObjectSpec>& Spec() const { return _spec; }
    int ChainID() const;
    int ObjectID() const;
    bool IsLocked() const { return _isLocked; }
    bool IsMergeable() const { return _isMergeable; }
    int TotalCount() const { return _totalCount; }

private:
    void Bind() override;
    void ShowName(bool locked);

    Handle<LocalizationText> _textNameOn;
    Handle<LocalizationText> _textNameOff;
    Handle<Label> _textCountOn;
    Handle<Label> _textCountOff;
    Handle<Image> _imageIconOn;
    Handle<Image> _imageIconOff;
    Handle<Button> _btnSelf;
    Handle<SceneObject> _containerMergableOn;
    Handle<SceneObject> _containerMergableOff;
    Handle<SceneObject> _containerLock;
    Handle<SceneObject> _containerOn;
    Handle<SceneObject> _containerOff;

    std::shared_ptr<ObjectSpec> _spec;
    Handle<PopupCreatureInfoTabView> _parent;
    bool _isDiscovered = false;
    bool _isRandomEgg = false;
    bool _isLocked = false;
    bool _isMergeable = false;
    int _totalCount = 0;
    int _totalType = 0;
    int _totalDiscoveredType = 0;
};

/// The strip of egg-chain tabs. Unlocked chains come first, then random-egg chains with an egg on the board, then the
/// strongest; it keeps the selected tab and its scroll place between showings.
class PopupCreatureInfoTabView final : public Component, public ListSource {
public:
    static constexpr float cellViewSize = 186;

    void ShowTabView(Callback<std::shared_ptr<ObjectSpec>> onCreatureTab);
    void OnTabSelected(std::shared_ptr<ObjectSpec> spec);
    void Refresh();
    bool IsTabSelected(const ObjectSpec& spec) const;

    static bool IsTabUnlocked(const ObjectSpec& spec);
    static bool IsRandomEgg(const ObjectSpec& spec);
    static int GetTotalPower(const ObjectSpec& spec);
    /// A random-egg chain with a level-1 egg on live land.
    static bool HasRandomEgg(const ObjectSpec& spec);
    /// The egg chains in the order of the strip.
    static std::vector<std::shared_ptr<ObjectSpec>> SortedEggSpecs();

    const std::vector<std::shared_ptr<ObjectSpec>>& Tabs() const { return _dataList; }
    const std::shared_ptr<ObjectSpec>& SelectedItem() const { return _selectedItem; }

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Handle<ListCell> GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void Bind() override;
    void OnDisable() override;

    Handle<RecyclingList> _scrollView;
    Handle<CreatureTab> _tabTemplate;
    std::vector<std::shared_ptr<ObjectSpec>> _dataList;
    Callback<std::shared_ptr<ObjectSpec>> _onCreatureTab;
    std::shared_ptr<ObjectSpec> _selectedItem;
    int _prevDataIndex = 0;
    float _prevOffset = 0;
};
