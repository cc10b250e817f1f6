#include "core/toasts/ToastMessage.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "core/AnimationPlayer.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/popups/Popups.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/KeptInSight.h"
#include "core/toasts/ToastEffect.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/controls/Control.h"

REGISTER_COMPONENT(ToastMessage);

namespace {

bool IsZero(Vec3 point) {
    constexpr float SmallestSquare = 1e-10f;
    return glm::dot(point, point) < SmallestSquare;
}

/// Where words near the top stand, in units of the interface below the screen's top: under the top bars.
constexpr float WordsBelowTop = 120;

/// How finely the places for a toast that must hide no control are tried, in units of the interface.
constexpr float SearchStep = 4;
/// A column of words that hold an address is shown this much smaller than their long lines: small enough for a
/// corner of a full window, as large as the words of the settings about it.
constexpr float ColumnScale = 0.72f;

bool IsWithin(Handle<SceneObject> part, const SceneObject& whole) {
    for (; part; part = part->Parent()) {
        if (part.Get() == &whole) return true;
    }
    return false;
}

/// Where a rectangle of a widget's world lies on the screen, where the toast stands: a gauge's words on the board's
/// own canvas move with the camera that shows them.
std::optional<Rect> OnTheScreen(const Widget& widget, const Rect& inItsWorld) {
    const Handle<Canvas> canvas = widget.Object().GetComponentInParents<Canvas>();
    const std::optional<Affine> mapping = canvas ? canvas->ToScreenMapping() : std::nullopt;
    return mapping ? std::optional(mapping->Bounds(inItsWorld)) : std::nullopt;
}

/// Where the controls that a tap would reach lie on the screen, those on the board's own canvas too, as a gauge that
/// says why its land is locked: one under a dim or behind a window is out of the player's reach, and may be hidden.
/// The catcher behind an open menu, which spans the whole screen, is no control that words could hide.
std::vector<Rect> ReachableControls() {
    const WidgetSystem& widgets = WidgetSystem::Current();
    const Rect screen{Vec2(0), Vec2(World::Current().ScreenSize())};
    std::vector<Rect> reachable;
    for (const Canvas* canvas : widgets.CanvasesFromTop()) {
        for (const Handle<Control>& control : canvas->Object().GetComponentsInChildren<Control>()) {
            const Widget& widget = control->GetWidget();
            const std::optional<Rect> rect = OnTheScreen(widget, widget.WorldRect());
            if (!rect || (rect->Contains(screen.min) && rect->Contains(screen.max))) continue;
            if (control->IsUsable() && IsWithin(widgets.HitTest(rect->Centre()), control->Object())) {
                reachable.push_back(*rect);
            }
        }
    }
    return reachable;
}

/// Where the words that the player sees stand on the screen: a toast over them, such as a setting's note in small
/// print or the power a gauge on the board asks for, would leave them unread. Small print read before a press is not
/// counted.
std::vector<Rect> SeenWords(const SceneObject* apartFrom = nullptr) {
    std::vector<Rect> words;
    for (const Handle<Label>& label : WidgetSearch::SeenLabels()) {
        if (label->Text().empty() || (apartFrom && IsWithin(label->Object(), *apartFrom))) continue;
        if (label->Object().GetComponent<ReadBeforeThePress>()) continue;
        const auto shown = OnTheScreen(label->GetWidget(), label->Object().LocalToWorld().Bounds(label->ShownRect()));
        if (shown) words.push_back(*shown);
    }
    return words;
}

/// Where the parts stand that no toast may lie over while the player sees them: the title and close button of the
/// window on top, the money bars, and a lesson page's picture. `underAWindowToo` counts those that a window's dim
/// covers as well.
std::vector<Rect> KeptInSightParts(bool underAWindowToo = false) {
    std::vector<Rect> parts;
    for (const Handle<KeptInSight>& part : World::Current().Scenes().FindAll<KeptInSight>()) {
        const Widget& widget = Widget::Of(part->Object());
        if (!(underAWindowToo ? WidgetSearch::IsVisible(widget) : WidgetSearch::IsSeen(widget))) continue;
        if (const auto shown = OnTheScreen(widget, widget.WorldRect())) parts.push_back(*shown);
    }
    return parts;
}

/// How much of `under` the toast at `shown` lies over; a sliver counts, so that a place that hides none is told apart.
float AreaHidden(const Rect& shown, const std::vector<Rect>& under) {
    float area = 0;
    for (const Rect& rect : under) {
        const Rect both = rect.Intersection(shown);
        if (!both.IsEmpty()) area += std::max(both.Size().x * both.Size().y, 1.0f);
    }
    return area;
}

}  // namespace

void ToastMessage::Bind() {
    _screenToastMessage = Require<ToastEffect>("screenToastMessage");
}

void ToastMessage::Awake() {
    if (_instance) return Object().Destroy();
    _instance = this;
    World::Current().Scenes().KeepAcrossLoads(Object());
}

void ToastMessage::OnEnable() {
    EventManager::AddSimpleEventListner(SimpleEventType::CHANGE_LANGUAGE, this, &ToastMessage::OnChangeLanguage);
}

void ToastMessage::OnDisable() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::CHANGE_LANGUAGE, this, &ToastMessage::OnChangeLanguage);
}

void ToastMessage::OnChangeLanguage() {
    if (_screenToastMessage->IsDone() || _screenToastMessage->StringID() != 0) return;
    _screenToastMessage->End();
    _isHeldUnderTheWindow = false;
}

void ToastMessage::Show(ToastMessageType type, Vec3 targetPos, bool isUI) {
    const auto config = GetConfig(type);
    if (!config) return;
    SoundManager* sounds = Global::Find<SoundManager>();
    if (config->PlayNegativeSound && sounds) sounds->Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
    ShowToastMessage(config->KeyId, targetPos, isUI || config->ForceUI, config->Scale);
}

void ToastMessage::CheckActiveAndShow(ToastMessageType type) {
    // Words waiting out of sight under a window are not being read, and may wait as long as it stays open; the answer
    // to what the player just did in it, as a mail that could not be claimed, takes their place.
    if (_instance && (_instance->_screenToastMessage->IsDone() || _instance->_isHeldUnderTheWindow)) Show(type);
}

void ToastMessage::ShowScreenMessage(std::string text) {
    if (!_instance) return;
    _instance->_screenToastMessage->SetText(std::move(text));
    _instance->Begin(Vec3(0), true, 1);
}

void ToastMessage::ShowToastMessage(int keyId, Vec3 targetPos, bool isUI, float scale) {
    if (!_instance) return;
    _instance->_screenToastMessage->SetText(keyId);
    _instance->Begin(targetPos, isUI, scale);
}

void ToastMessage::ShowWordsToRead(int keyId, Vec2 screenPos) {
    if (!_instance) return;
    ToastEffect& toast = *_instance->_screenToastMessage;
    const bool isShowingThem = toast.IsBeforeItsFade() && toast.StringID() == keyId && !_instance->_targetWorldPos;
    if (!isShowingThem) ShowToastMessage(keyId, Vec3(screenPos, 0), true);
    toast.IgniteForReading();
}

void ToastMessage::ShowWordsToReadUnder(int keyId, Vec2 screenPos) {
    if (!_instance) return;
    ShowWordsToRead(keyId, screenPos);
    // Stood on the screen's top edge they have no room above, and so hang under the point.
    _instance->ApplyFinalPosition(Vec2(screenPos.x, World::Current().ScreenSize().y), screenPos);
}

namespace {

/// Where words near the top stand, in screen pixels, with nothing to keep off.
Vec2 NearTheTop() {
    const float scale = Canvas::ScreenScale();
    const Vec2 pixels = Canvas::ScreenSize() * scale;
    return {pixels.x / 2, pixels.y - WordsBelowTop * scale};
}

}  // namespace

void ToastMessage::ShowWordsToReadNearTheTop(int keyId) {
    const Vec2 wanted = NearTheTop();
    ShowWordsToRead(keyId, wanted);
    if (_instance) _instance->HoldNearTheTop(wanted);
}

void ToastMessage::ShowWordsToReadNearTheTop(std::string text) {
    const Vec2 wanted = NearTheTop();
    ShowWordsAt(std::move(text), wanted);
    if (_instance) _instance->HoldNearTheTop(wanted);
}

void ToastMessage::ShowAnswerOverTheWindow(std::string text) {
    const Vec2 wanted = NearTheTop();
    ShowWordsAt(std::move(text), wanted);
    if (_instance) _instance->AnswerTheTopWindow(wanted);
}

void ToastMessage::ShowAnswerOverTheWindow(int keyId) {
    const Vec2 wanted = NearTheTop();
    ShowWordsToRead(keyId, wanted);
    if (_instance) _instance->AnswerTheTopWindow(wanted);
}

void ToastMessage::AnswerTheTopWindow(Vec2 wanted) {
    _isTheWindowsAnswer = true;
    _answeredWindow = TopWindow();
    HoldNearTheTop(wanted);
}

void ToastMessage::HoldNearTheTop(Vec2 wanted) {
    _nearTheTop = wanted;
    WidgetSystem::Current().LayOutAll();
    KeepNearTheTopOffAskedFor();
}

int ToastMessage::ControlsHidden() const {
    if (_screenToastMessage->IsDone() || _isHeldUnderTheWindow) return 0;
    const Rect shown = ShownRect();
    return static_cast<int>(
        std::ranges::count_if(ReachableControls(), [&](const Rect& control) { return control.Overlaps(shown); }));
}

int ToastMessage::WordsHidden() const {
    if (_screenToastMessage->IsDone() || _isHeldUnderTheWindow) return 0;
    const Rect shown = ShownRect();
    return static_cast<int>(std::ranges::count_if(SeenWords(&_screenToastMessage->Object()),
                                                  [&](const Rect& words) { return words.Overlaps(shown); }));
}

int ToastMessage::KeptInSightHidden() const {
    if (_screenToastMessage->IsDone() || _isHeldUnderTheWindow) return 0;
    const Rect shown = ShownRect();
    return static_cast<int>(std::ranges::count_if(InSight(), [&](const Rect& part) { return part.Overlaps(shown); }));
}

bool ToastMessage::IsWindowOpen() {
    const Popups* popups = ServiceSlot<Popups>::Get();
    return popups && popups->IsShowingPopup();
}

std::optional<E_Resource> ToastMessage::TopWindow() {
    const Popups* popups = ServiceSlot<Popups>::Get();
    return popups ? popups->TopPopup() : std::nullopt;
}

void ToastMessage::KeepNearTheTopOffAskedFor() {
    if (!_nearTheTop) return;
    // A window that opens while they are read, as the next of the start-up's, has its close button under the bars
    // too: they keep off the controls in reach as off what the board asks for. Over a window they keep off its title
    // and words as well, which say what it is, and may stand over the bars, which it covers.
    std::vector<Rect> kept = ReachableControls();
    if (_askedFor) std::ranges::copy(_askedFor(), std::back_inserter(kept));
    const std::vector<Rect> inSight = InSight();
    const bool isOverAWindow = IsWindowOpen();
    std::vector<Rect> words;
    if (isOverAWindow) words = SeenWords(&_screenToastMessage->Object());
    const auto hiddenAt = [&](Vec2 place) {
        ApplyFinalPosition(place, std::nullopt, isOverAWindow);
        const Rect shown = ShownRect();
        return std::tuple(AreaHidden(shown, inSight), AreaHidden(shown, kept), AreaHidden(shown, words));
    };
    const Vec2 wanted = *_nearTheTop;
    // The middle of the screen is what the words speak of: over the bottom band before anywhere nearer to it, and
    // only then the height nearest to the top that hides nothing kept off; where every height hides some, the one
    // that hides the least, of a title, close button or money bar first, then of the controls, then of the words.
    std::vector<Vec2> places{wanted, Vec2(wanted.x, 0)};
    const float step = SearchStep * Canvas::ScreenScale();
    for (float foot = wanted.y - step; foot > 0; foot -= step) places.emplace_back(wanted.x, foot);
    constexpr float Infinite = std::numeric_limits<float>::infinity();
    Vec2 best = wanted;
    std::tuple leastHidden(Infinite, Infinite, Infinite);
    for (const Vec2 place : places) {
        const std::tuple<float, float, float> here = hiddenAt(place);
        if (here == NothingHidden) {
            HoldUnderTheWindow(false);
            return;
        }
        if (here < leastHidden) {
            leastHidden = here;
            best = place;
        }
    }
    ApplyFinalPosition(best, std::nullopt, isOverAWindow);
    // A window that opens while they are read, as the shop just after the view turned, may leave them no place: what
    // they say is about the board behind it, and they wait out of sight until it closes or leaves one. The window's own
    // answer, as what a tap in the shop bought, is read there and then, where it hides the least; but a window opened
    // over that one since, as the list of what a claim paid, is not what it speaks of, and it waits under that too.
    HoldUnderTheWindow(isOverAWindow && !(_isTheWindowsAnswer && TopWindow() == _answeredWindow));
}

void ToastMessage::HoldUnderTheWindow(bool isHeld) {
    if (isHeld == _isHeldUnderTheWindow) return;
    _isHeldUnderTheWindow = isHeld;
    _screenToastMessage->Object().SetActive(!isHeld);
}

void ToastMessage::ShowWordsToReadOver(int keyId, Vec3 boardPos) {
    if (!_instance) return;
    // Words about the board stand by what they speak of, which may be near a side: on an upright screen the plate,
    // as wide as the screen, would lie over the top buttons of the columns. Lines between the columns fit it there.
    ToastEffect& toast = *_instance->_screenToastMessage;
    toast.SetText(keyId, Canvas::ScreenSize().x - 2 * _side);
    _instance->Begin(boardPos, false, 1);
    _instance->StandOffFromTheStart();
    toast.IgniteForReading();
}

void ToastMessage::ShowWordsToReadOver(std::string text, Vec3 boardPos) {
    if (!_instance) return;
    ToastEffect& toast = *_instance->_screenToastMessage;
    toast.SetText(std::move(text), Canvas::ScreenSize().x - 2 * _side);
    _instance->Begin(boardPos, false, 1);
    _instance->StandOffFromTheStart();
    toast.IgniteForReading();
}

void ToastMessage::StandOffFromTheStart() {
    // At once: for a frame the words would lie over what they keep off, as a lesson's arrow or what they speak of.
    WidgetSystem::Current().LayOutAll();
    KeepOffTheWindow();
}

void ToastMessage::ShowWordsToReadBeside(int keyId, Vec3 overBoardPos, Vec3 underBoardPos) {
    if (!_instance) return;
    ShowWordsToReadOver(keyId, overBoardPos);
    _instance->_targetUnderWorldPos = Vec2(underBoardPos);
    _instance->FollowTarget();
}

void ToastMessage::ShowWordsToReadBeside(std::string text, Vec3 overBoardPos, Vec3 underBoardPos) {
    if (!_instance) return;
    ShowWordsToReadOver(std::move(text), overBoardPos);
    _instance->_targetUnderWorldPos = Vec2(underBoardPos);
    _instance->FollowTarget();
}

void ToastMessage::KeepInSightOnTheBoard(std::function<std::vector<Rect>()> onTheBoard) {
    if (!_instance || !_instance->_targetWorldPos) return;
    _instance->_inSightOnTheBoard = std::move(onTheBoard);
    _instance->StandOffFromTheStart();
}

std::vector<Rect> ToastMessage::InSight() const {
    // Words about the board that a window opens over keep off the money bars under its dim as well: squeezed between
    // them and the window's title, as over the Found! book, they lay over both. They wait under the window instead,
    // or stand where the dim leaves room, such as over the foot of the screen.
    std::vector<Rect> parts = KeptInSightParts(_targetWorldPos.has_value());
    const Handle<Camera> camera = Camera::Main();
    if (!_inSightOnTheBoard || !camera) return parts;
    const Affine toScreen = camera->WorldToScreenMapping();
    for (const Rect& drawn : _inSightOnTheBoard()) parts.push_back(toScreen.Bounds(drawn));
    return parts;
}

bool ToastMessage::IsStillReading(int keyId) {
    if (!_instance) return false;
    const ToastEffect& toast = *_instance->_screenToastMessage;
    return toast.IsBeforeItsFade() && toast.StringID() == keyId;
}

void ToastMessage::PutAway(int keyId) {
    if (!_instance) return;
    ToastEffect& toast = *_instance->_screenToastMessage;
    if (!toast.IsDone() && toast.StringID() == keyId) toast.End();
}

void ToastMessage::ShowAnswerToPress(int keyId, Vec2 press, float gap, float scale) {
    if (!_instance) return;
    _instance->ShowAbovePress([keyId, scale](Vec2 wanted) { ShowToastMessage(keyId, Vec3(wanted, 0), true, scale); },
                              press, gap);
}

void ToastMessage::ShowAnswerToPressToRead(std::string text, Vec2 press, float gap, float scale) {
    if (!_instance) return;
    using Lines = ToastEffect::AddressLines;
    struct Shape {
        Lines lines;
        float scale;
        std::vector<float> columns;
    };
    const float width = World::Current().ScreenSize().x;
    // Where every place by the button hides something, as three lines of a long address over a window that fills the
    // screen, lines across the whole window take fewer of them, and the shorter plate may find a place over the dim
    // about the window, as under its foot, rather than over its title or its buttons. Where that too hides some of
    // it, as the settings in a low, wide window, a narrow column of smaller lines may still find a corner that the
    // window leaves free, wherever it lies across the screen.
    std::vector<float> across;
    for (int eighth = 1; eighth < 8; ++eighth) across.push_back(width * static_cast<float>(eighth) / 8);
    const Shape shapes[] = {
        {Lines::Long, scale, {}},
        {Lines::AcrossTheWindow, scale, {}},
        {Lines::Column, scale * ColumnScale, across},
    };
    const auto show = [&](const Shape& shape) {
        const auto showAt = [&](Vec2 wanted) {
            _instance->_screenToastMessage->SetTextWithAddress(text, shape.scale, shape.lines);
            _instance->Begin(Vec3(wanted, 0), true, shape.scale);
        };
        return _instance->ShowAbovePress(showAt, press, gap, shape.columns);
    };
    const Shape* best = &shapes[0];
    const Shape* last = best;
    Hidden leastHidden = show(*best);
    for (const Shape& shape : std::span(shapes).subspan(1)) {
        if (leastHidden == NothingHidden) break;
        last = &shape;
        const Hidden hidden = show(shape);
        if (hidden < leastHidden) {
            leastHidden = hidden;
            best = &shape;
        }
    }
    if (best != last) show(*best);
    _instance->_screenToastMessage->IgniteForReading();
}

ToastMessage::Hidden ToastMessage::ShowAbovePress(const std::function<void(Vec2)>& show, Vec2 press, float gap,
                                                  const std::vector<float>& columns) {
    // The toast of a moment ago would stand in the way of what it covers.
    _screenToastMessage->Object().SetActive(false);
    WidgetSystem::Current().LayOutAll();
    const std::vector<Rect> inSight = KeptInSightParts();
    const std::vector<Rect> controls = ReachableControls();
    const std::vector<Rect> words = SeenWords();
    const Vec2 wanted = press + Vec2(0, gap);
    show(wanted);
    WidgetSystem::Current().LayOutAll();
    std::vector<float> searched{press.x, World::Current().ScreenSize().x / 2.0f};
    searched.insert(searched.end(), columns.begin(), columns.end());
    return PlaceHidingLeast(wanted, searched, {inSight, controls, words});
}

ToastMessage::Hidden ToastMessage::PlaceHidingLeast(Vec2 wanted, const std::vector<float>& columns,
                                                    const KeptOff& keptOff) {
    // Of the places that hide the least of any control, the one nearest to the one wanted: where every place covers
    // some control, as on a wide screen full of settings, a sliver of one rather than a whole button. Of those that
    // hide as little of the controls, one that hides the least of a title, a close button or a money bar, and then of
    // the words that the player sees.
    const Vec2 screen(World::Current().ScreenSize());
    const float step = SearchStep * Canvas::ScreenScale();
    const auto covers = [&](Vec2 place) {
        const Rect shown = ShownRect();
        return std::tuple(Hidden(AreaHidden(shown, keptOff.controls), AreaHidden(shown, keptOff.inSight),
                                 AreaHidden(shown, keptOff.words)),
                          glm::distance(place, wanted));
    };
    Vec2 best = wanted;
    ApplyFinalPosition(wanted, std::nullopt, true);
    std::tuple<Hidden, float> leastHidden = covers(wanted);
    for (const float x : columns) {
        for (float foot = 0; foot <= screen.y; foot += step) {
            const Vec2 place(x, foot);
            ApplyFinalPosition(place, std::nullopt, true);
            const std::tuple<Hidden, float> here = covers(place);
            if (here < leastHidden) {
                leastHidden = here;
                best = place;
            }
        }
    }
    ApplyFinalPosition(best, std::nullopt, true);
    return std::get<Hidden>(leastHidden);
}

void ToastMessage::KeepOffTheWindow() {
    if (!_targetWorldPos) return;
    // The sheet dims the window under it, whose controls and words then count as out of sight: without this the
    // words would find room over the window, under the sheet.
    if (_boardWordsHeld && _boardWordsHeld()) return HoldUnderTheWindow(true);
    // Words about the board lie over the controls of a drawer or a window that opens under them while they are read,
    // as its close button, over the words that the player reads, as a gauge's on the board or a window's, over the
    // money bars, and over what a lesson asks the player to reach. Where they hide any of it, they stand at the nearest
    // place that hides the least.
    const Vec2 wanted(_screenToastMessage->Object().Position());
    const bool isWindowOpen = IsWindowOpen();
    // A lesson's arrow and what it points at are kept in sight above all: the player reads the lesson by them.
    std::vector<Rect> inSight = InSight();
    if (_askedFor) std::ranges::copy(_askedFor(), std::back_inserter(inSight));
    const KeptOff keptOff{std::move(inSight), ReachableControls(), SeenWords(&_screenToastMessage->Object())};
    const auto hidesAny = [&] {
        const Rect shown = ShownRect();
        const auto isUnder = [&](const Rect& rect) { return rect.Overlaps(shown); };
        return std::ranges::any_of(keptOff.inSight, isUnder) || std::ranges::any_of(keptOff.controls, isUnder) ||
               std::ranges::any_of(keptOff.words, isUnder);
    };
    bool isHeld = false;
    if (hidesAny()) {
        // Also as far to either side as the plate may stand: what they speak of may fill one side of the screen, as
        // the rim of the swirl where the next island rises, and a long line in the middle reaches over it.
        const float width = World::Current().ScreenSize().x;
        PlaceHidingLeast(wanted, {wanted.x, width / 2.0f, 0.0f, width}, keptOff);
        // A window that fills the screen, as the settings on a wide one, may leave no such place, or none yet as it
        // grows in: the words, about the board behind it, wait out of sight, their time stopped, until one shows or
        // the window closes, rather than lie over its title.
        isHeld = isWindowOpen && hidesAny();
    }
    HoldUnderTheWindow(isHeld);
}

void ToastMessage::ShowWordsAt(std::string text, Vec2 screenPos) {
    if (!_instance) return;
    _instance->_screenToastMessage->SetText(std::move(text));
    _instance->Begin(Vec3(screenPos, 0), true, 1);
    _instance->_screenToastMessage->IgniteForReading();
}

void ToastMessage::Begin(Vec3 targetPos, bool isUI, float scale) {
    _isHeldUnderTheWindow = false;
    _isTheWindowsAnswer = false;
    _screenToastMessage->Ignite();
    _screenToastMessage->SetScale(scale);
    AnimationPlayer::PlayMecanim(_screenToastMessage->Anim(), "PLAY");

    _targetWorldPos.reset();
    _nearTheTop.reset();
    _targetUnderWorldPos.reset();
    _inSightOnTheBoard = {};
    if (IsZero(targetPos)) {
        Widget::Of(_screenToastMessage->Object()).SetAnchoredPosition(Vec2(0));
    } else if (isUI) {
        ApplyFinalPosition(targetPos);
    } else {
        _targetWorldPos = targetPos;
        FollowTarget();
    }
}

void ToastMessage::ShowWordsToReadOverInTurn(std::function<std::string()> text,
                                             std::function<std::optional<Vec3>()> where,
                                             std::function<bool()> stillTrue, std::function<void()> shown) {
    const auto show = [text = std::move(text), where = std::move(where)] {
        const std::optional<Vec3> place = where();
        if (place) ShowWordsToReadOver(text(), *place);
        return place.has_value();
    };
    AddInTurn({show, std::move(stillTrue), std::move(shown)});
}

void ToastMessage::ShowWordsToReadOverInTurn(int keyId, std::function<std::optional<Vec3>()> where,
                                             std::function<bool()> stillTrue, std::function<void()> shown) {
    const auto show = [keyId, where = std::move(where)] {
        const std::optional<Vec3> place = where();
        if (place) ShowWordsToReadOver(keyId, *place);
        return place.has_value();
    };
    AddInTurn({show, std::move(stillTrue), std::move(shown)});
}

void ToastMessage::AddInTurn(WordsInTurn words) {
    _inTurn.push_back(std::move(words));
    // With nothing before them they show at once.
    if (_instance) _instance->ShowNextInTurn();
}

void ToastMessage::AddAnswerInTurn(std::function<void()> show) {
    const auto shows = [show = std::move(show)] {
        show();
        return true;
    };
    AddInTurn({shows, [] { return true; }, {}});
}

ToastMessage::Press ToastMessage::ThisPress() {
    return {.at = Input::PressPosition(), .count = Input::PressCount(), .window = TopWindow()};
}

void ToastMessage::ShowAnswerToPressToReadInTurn(std::function<std::string()> text, Press press, float gap,
                                                 float scale) {
    AddAnswerInTurn([text = std::move(text), press, gap, scale] {
        const bool isStillThere = Input::PressCount() == press.count && TopWindow() == press.window;
        if (isStillThere) {
            ShowAnswerToPressToRead(text(), press.at, gap, scale);
        } else {
            ShowAnswerOverTheWindow(text());
        }
    });
}

void ToastMessage::ShowAnswerOverTheWindowInTurn(std::function<std::string()> text) {
    AddAnswerInTurn([text = std::move(text)] { ShowAnswerOverTheWindow(text()); });
}

void ToastMessage::ShowNextInTurn() {
    std::erase_if(_inTurn, [](const WordsInTurn& words) { return !words.stillTrue(); });
    if (_inTurn.empty() || _screenToastMessage->IsBeforeItsFade()) return;
    // Taken off the queue first: showing them may queue more.
    WordsInTurn words = std::move(_inTurn.front());
    _inTurn.pop_front();
    if (!words.show()) {
        _inTurn.push_front(std::move(words));
        return;
    }
    if (words.shown) words.shown();
}

void ToastMessage::Update() {
    ShowNextInTurn();
    if (_screenToastMessage->IsDone()) return;
    if (IsAnswerToAClosedWindow()) {
        _screenToastMessage->End();
        _isHeldUnderTheWindow = false;
        return;
    }
    if (_targetWorldPos) FollowTarget();
    KeepOffTheWindow();
    KeepNearTheTopOffAskedFor();
    PointAtTheTarget();
    // Words about the board wait out their window with their time stopped. A window's answer that waits under another
    // opened over it keeps its time, so that it comes back for what is left of it and never long after it was given.
    if (!_isHeldUnderTheWindow || _isTheWindowsAnswer) _screenToastMessage->UpdateMe(Time::Delta());
}

bool ToastMessage::IsAnswerToAClosedWindow() const {
    // Waiting under a later window, they cannot be read while their own closes; after, they would speak of nothing.
    if (!_isTheWindowsAnswer || !_isHeldUnderTheWindow || !_answeredWindow) return false;
    const Popups* popups = ServiceSlot<Popups>::Get();
    return popups && !popups->IsShow(*_answeredWindow);
}

void ToastMessage::FollowTarget() {
    if (!_targetWorldPos) return;
    const Handle<Camera> camera = Camera::Main();
    const auto toScreen = [&](Vec2 world) { return camera ? camera->WorldToScreen(world) : world; };
    std::optional<Vec2> under;
    if (_targetUnderWorldPos) under = toScreen(*_targetUnderWorldPos);
    ApplyFinalPosition(toScreen(*_targetWorldPos), under);
}

void ToastMessage::PointAtTheTarget() {
    // Words about a point of the board that stand off it, as where they keep off the things around it, point there:
    // among several bubbles, "this bubble" names the one under the tail's tip.
    const Handle<Camera> camera = Camera::Main();
    std::optional<Vec2> point;
    if (_targetWorldPos && camera) point = camera->WorldToScreen(Vec2(*_targetWorldPos));
    _screenToastMessage->PointTailAt(point);
}

Rect ToastMessage::ShownRect() const {
    SceneObject& toast = _screenToastMessage->Object();
    return Rect::Around(Vec2(toast.Position()), Widget::Of(toast).Size() * toast.Scale());
}

void ToastMessage::ApplyFinalPosition(Vec2 screenPos, std::optional<Vec2> underScreenPos, bool byTheBars) {
    // A toast about something stands on the point above it, so that it does not hide what it speaks of; over a side
    // button or near the top, half of the text would be off the screen. Near the top or the bottom it stays clear of
    // the bars and the caption there, which it would hide, where the screen is tall enough to leave room between.
    SceneObject& toast = _screenToastMessage->Object();
    const Vec2 half = Widget::Of(toast).Size() * toast.Scale() / 2.0f;
    const Vec2 screen(World::Current().ScreenSize());
    // Between the button columns where it fits there, as a long notice about a point near a side would lie over
    // the buttons of that side.
    const float side = screen.x - 2 * half.x >= 2 * _side * Canvas::ScreenScale() ? _side * Canvas::ScreenScale() : 0;
    const float x = std::max(side + half.x, std::min(screenPos.x, screen.x - side - half.x));
    float low = half.y;
    float high = screen.y - half.y;
    const Vec2 edges = _edges * Canvas::ScreenScale();
    if (!byTheBars && high - low >= edges.x + edges.y) {
        low += edges.y;
        high -= edges.x;
    }
    float y = std::max(low, std::min(screenPos.y + half.y, high));
    // Held down by the top bars it would lie across the figure it speaks of; under its foot it does not, where the
    // bottom leaves room there.
    if (underScreenPos && y - half.y < screenPos.y && underScreenPos->y - half.y >= low) y = underScreenPos->y - half.y;
    toast.SetPosition(Vec2(x, y));
}
