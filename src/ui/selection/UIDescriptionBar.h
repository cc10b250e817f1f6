#pragma once

#include <string>

#include "board/objects/ObjectEvent.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/Component.h"
#include "ui/hud/UIHudGroup.h"

class Button;
class CampObjectBase;
class FadeGroup;
class Image;
class Label;
class QuestBehaviour;
class RoruzeBase;
class Widget;
struct ObjectSpec;

/// What the selected-object bar shows, and the mode of its row of buttons.
enum class E_DESCTYPE { NONE = 0, RORUZE = 1, OBJECT = 2, BUBBLE = 3, QUEST = 4 };

/// The row of actions under the bar's text: chain information, sell, throw away, store in the inventory. Which of
/// them an object gets follows `ObjectSale`.
class UIDescriptionBar_Module_Buttons : public Component {
public:
    void Init();
    void SetButtonsForObject(CampObjectBase& object);
    void SetButtonsForCreature(RoruzeBase& creature);
    void Cancel();
    void ClearButtonsForObject();
    void ClearButtonsForCreature();
    void ShowInventoryButtons();
    void ShowAllButtons(bool show);
    void SetVisibleInventoryButton(bool visible);
    void SetVisibleInfoButton(bool visible);
    void Clear() {}

    E_DESCTYPE CurrentMode() const { return _currentMode; }
    bool IsSellShown() const;
    bool IsTrashShown() const;
    bool IsInfoShown() const;
    bool IsInventoryShown() const;
    std::string PriceText() const;
    /// How far in from the row's right edge the shown buttons reach: the lines beside them end before that.
    float ShownWidth() const;
    /// Whether the player has ever sold something from the main camp's board, which the ninth mission's line asks of
    /// them.
    static bool HasSoldOnMainCamp();

private:
    /// Kept in the saved store, so that the line stays done after a restart.
    static constexpr char MainCampSaleKey[] = "lesson_first_sale";

    void Bind() override;
    void ShowRow(bool show);
    /// Chain information and store share one column beside the others: both shown, they stand smaller, one above
    /// the other; with neither, the column goes, so that it leaves no gap in the row.
    void ArrangeRoundButtons();

    void OnBtnShowInfo();
    void OnBtnSell();
    void OnBtnTrash();
    void OnClickInventory();
    void OnSellConfirmed();
    void OnSellCanceled() {}
    void OnTrashConfirmed();
    void OnTrashCanceled() {}

    Handle<Button> _btnShowInfo;
    Handle<Button> _btnTrash;
    Handle<Button> _btnSell;
    Handle<Label> _textPrice;
    Handle<Button> _buttonInventory;
    Handle<SceneObject> _roundButtons;
    Handle<SceneObject> _objTouchBlock;
    E_DESCTYPE _currentMode = E_DESCTYPE::NONE;
    Handle<CampObjectBase> _currentObject;
    Handle<RoruzeBase> _currentCreature;
    bool _isInited = false;
};

/// The strip at the bottom of the lobby that tells what is selected on the board and offers the actions on it. Its
/// normal face has a main and a sub line and the row of buttons; its quest face shows the quest of a selected statue,
/// with a button that replaces the quest after a video, twice a day at most. Like the HUD's groups, it hides while
/// any feature asks it to.
class UIDescriptionBar : public UIHudGroup {
public:
    static constexpr int CHANGE_QUEST_MAX = 2;
    static constexpr const char* TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";

    /// The main line for an object: its name, and its level when it has one.
    static std::string NameAndLevel(const ObjectSpec& spec);

    void Init();
    void Release();
    void Refresh();

    void ShowCampObjectInfo(CampObjectBase& object);
    void ShowQuestInfo(CampObjectBase& object);
    void ShowRoruzeInfo(RoruzeBase& creature);
    void ShowObjectInfo(const ObjectSpec& spec, int description);
    void CancelSelect();
    /// The selection is the lesson's own step, and its next one is on what was selected: the lower line tells of that
    /// step, which the description would otherwise hide just when it is needed.
    void KeepLessonWords();
    void CancelQuestInfo();
    /// Whether the object is the quest's panel or within it, while the bar tells of a quest.
    bool IsPartOfQuestInfo(const SceneObject& object) const;
    void SetShow(E_DESCTYPE type);

    E_DESCTYPE CurrentType() const { return _currentType; }
    const Handle<CampObjectBase>& CurrentObject() const { return _currentObject; }
    UIDescriptionBar_Module_Buttons& Buttons() const { return *_moduleFunctionButtons; }
    std::string MainText() const;
    std::string SubText() const;
    /// The step of the lesson under way, on its card over the bar while something is selected; empty while the card
    /// is away.
    std::string LessonCardText() const;

private:
    void Bind() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void InitChangeQuest();
    void SetQuestUI(const QuestBehaviour& quest);
    bool IsAbleChangeQuest(const QuestBehaviour& quest) const;
    void SetInteractable(E_DESCTYPE type);
    void ShowPicture(bool isShown);
    void ShowTexts(const ObjectSpec& spec, int description);
    /// A creature's name, and its stamina where it has any.
    void ShowCreatureTexts(RoruzeBase& creature);
    void Redraw();

    void OnObjectEvent(CampObjectBase& object, EVT_OBJECT event);
    void OnLanguageChanged();
    /// The string of the line shown while nothing is selected.
    int IdleHintString() const;
    void ShowIdleHint();
    /// Whether the idle line `line` tells of a step that the player is on, rather than of the game in general.
    bool IsStepUnderWay(int line) const;
    void ShowLessonCard();
    void FitLinesBesideButtons();
    /// The name's bottom margin that keeps it to its one line over the notes, however tall the bar is drawn.
    float NameBottomMargin() const;
    /// Gives the name of what is selected its line again once the bar has changed its height.
    void KeepTheNameToItsLine();
    /// Holds the first missions' lesson line back until its lesson begins, and lets it go then.
    void UpdateLessonLine();
    void OnMissionCleared();
    void OnMissionStarted();
    void ReleaseLessonLine();
    /// Lets the waiting line go once the lesson's talk has had its time to begin, unless that talk is to come.
    void ReleaseLineOfLessonWithoutTalk();
    void OnClickShowAndHide();
    void OnClickChangeQuest();
    void OnQuestChanged();

    Handle<Widget> _rootTransform;
    Handle<Button> _btnShowAndHide;
    Handle<SceneObject> _rectShowAndHide;
    Handle<Label> _textMain;
    Handle<Label> _textSub;
    /// The main line's place under a selection; the idle hint reaches down over the second line's.
    Borders _mainMargins;
    Borders _subMargins;
    Handle<Image> _imageObject;
    /// Stands in the picture's place while nothing is selected.
    Handle<SceneObject> _imageHint;
    Handle<Label> _textQuestTitle;
    Handle<Label> _textQuestDescription;
    Handle<Label> _textQuestCount;
    Handle<Label> _textQuestRewardName;
    Handle<Label> _textQuestRewardLevel;
    Handle<Image> _imageQuest;
    Handle<UIDescriptionBar_Module_Buttons> _moduleFunctionButtons;
    bool _bShowingBar = true;
    Handle<FadeGroup> _canvasGroupNormalAll;
    Handle<FadeGroup> _canvasGroupNormalPanelOnly;
    Handle<FadeGroup> _canvasGroupQuestAll;
    Handle<Button> _btnShowChagneQuest;
    E_DESCTYPE _currentType = E_DESCTYPE::NONE;
    Handle<RoruzeBase> _currentCreature;
    Handle<CampObjectBase> _currentObject;
    Handle<CampObjectBase> _currentQuest;
    Handle<QuestBehaviour> _currentQuestBehaviour;
    int _adsChangeQuestCount = CHANGE_QUEST_MAX;
    std::string _adsChangeQuestTime;
    bool _isInited = false;
    /// The mission whose lesson line waits for its lesson to begin (its opening talk, when it has one), or 0.
    int _heldLessonLine = 0;
    /// The bar was hidden, by the lesson's talk, while its line waited.
    bool _hiddenWhileHeld = false;
    /// The island of the waiting line has risen, and its lesson is starting.
    bool _hasIslandRisen = false;
    /// Whether the board was asked, once it stood, if its mission's opening lesson is still to come.
    bool _isHoldChecked = false;
    /// The line waits for that lesson to be marked done, as the game started before the lesson had played.
    bool _isHeldUntilLessonDone = false;
    /// The uid of the island that stood as the last mission was cleared, or -1 when none did.
    int _clearedIsland = -1;
    /// The mission whose line has moved past its opening lesson, or 0.
    int _passedLessonLine = 0;
    int _shownIdleHint = 0;
    Handle<SceneObject> _lessonCard;
    Handle<Label> _textLesson;
    /// The line on the card, or 0 while it is away.
    int _cardLine = 0;
    /// The lower line tells of the lesson's next step, for the selection: the card would say it twice.
    bool _isKeepingLessonWords = false;
};
