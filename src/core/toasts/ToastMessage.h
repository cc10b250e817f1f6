#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/resources/E_Resource.h"
#include "core/toasts/ToastMessageType.h"
#include "engine/scene/Component.h"

class ToastEffect;

/// Shows a short text for two seconds: at the centre of the screen, at a point of it, or over a point of the board,
/// which it follows. A new toast replaces the running one, save words that wait their turn. It lasts through restarts;
/// without one, nothing is shown.
class ToastMessage : public Component {
public:
    static Handle<ToastMessage> Instance() { return _instance; }
    /// How many of the controls in reach the words that show lie over: none when no words show, or while they wait out
    /// of sight.
    int ControlsHidden() const;
    /// How many of the words that the player sees, other than its own, the words that show lie over.
    int WordsHidden() const;
    /// How many of the parts kept in sight, a window's title and close button and the money bars, the words that show
    /// lie over.
    int KeptInSightHidden() const;
    /// The point of the board that the words that show speak of, while they follow one.
    std::optional<Vec2> PointOnTheBoard() const { return _targetWorldPos; }

    /// `targetPos` is a point of the board, or with `isUI` of the screen. Zero means the centre of the screen.
    static void Show(ToastMessageType type, Vec3 targetPos = Vec3(0), bool isUI = false);
    static void Show(std::string text) { ShowScreenMessage(std::move(text)); }
    /// At the centre, unless a toast is still showing.
    static void CheckActiveAndShow(ToastMessageType type);

    static void ShowScreenMessage(std::string text);
    static void ShowScreenMessage(int keyId, float scale = 1) { ShowToastMessage(keyId, Vec3(0), true, scale); }
    static void ShowToastMessage(int keyId, Vec3 targetPos, bool isUI, float scale = 1);
    /// As `ShowToastMessage` on the screen, for words a player must read to know what went wrong: they stay for the
    /// time their length needs in the language shown. Shown again while they still show, they stay on without popping
    /// up anew, for that time from now.
    static void ShowWordsToRead(int keyId, Vec2 screenPos);
    /// As `ShowWordsToRead`, hanging with their top at `screenPos`, for words about what has just come in above them,
    /// which they must not hide.
    static void ShowWordsToReadUnder(int keyId, Vec2 screenPos);
    /// As `ShowWordsToRead`, across the screen's top under the top bars, for words about what the middle of the screen
    /// shows, such as a lesson's frame or a move of the view, which they must not hide.
    /// Where they would hide what the player is asked to reach, such as a lesson's arrow and what it points at, or a
    /// control in reach, as the close button of a window that opens under them, they stand over the bottom band
    /// instead, or failing that at the height nearest to the top that hides none of it, or the least of it; so for as
    /// long as they show, for the view may move under them and windows may open.
    static void ShowWordsToReadNearTheTop(int keyId);
    /// As `ShowWordsToReadNearTheTop`, for words already put together, such as a line that names what was got.
    static void ShowWordsToReadNearTheTop(std::string text);
    /// As `ShowWordsToReadNearTheTop`, for the answer to what the player just did in the window on top, such as what a
    /// tap in the shop bought. They speak of that window, so where it leaves no place that hides nothing they stand
    /// where they hide the least, rather than wait out of sight under it as words about the board do.
    static void ShowAnswerOverTheWindow(std::string text);
    /// As `ShowAnswerOverTheWindow`, for the words of a string id, which `IsStillReading` knows.
    static void ShowAnswerOverTheWindow(int keyId);
    /// As `ShowAnswerOverTheWindow`, for words that follow an answer just shown: once no other toast is being read.
    /// `text` puts them together as they show.
    static void ShowAnswerOverTheWindowInTurn(std::function<std::string()> text);
    /// As `ShowWordsToRead`, over a point of the board, which it follows.
    static void ShowWordsToReadOver(int keyId, Vec3 boardPos);
    /// As `ShowWordsToReadOver`, for words already put together, such as a line that names who it is about.
    static void ShowWordsToReadOver(std::string text, Vec3 boardPos);
    /// As `ShowWordsToReadOver`, about a figure that stands from `underBoardPos` up to `overBoardPos`: over it, or
    /// under it where the bars at the screen's top leave no room above, so that the words never lie across it.
    static void ShowWordsToReadBeside(int keyId, Vec3 overBoardPos, Vec3 underBoardPos);
    /// As `ShowWordsToReadBeside`, for words already put together, such as a line that names what moved.
    static void ShowWordsToReadBeside(std::string text, Vec3 overBoardPos, Vec3 underBoardPos);
    /// For the words about the board that show now: `onTheBoard` gives where what they speak of is drawn, in the world,
    /// such as the pair of things just dropped together, which they keep in sight as they keep a window's title.
    static void KeepInSightOnTheBoard(std::function<std::vector<Rect>()> onTheBoard);
    /// Whether the words of `keyId` show and have not begun to fade: words shown now would put them out of sight.
    static bool IsStillReading(int keyId);
    /// Puts the words of `keyId` out of sight if they show, for they no longer apply, as words about what has left the
    /// view.
    static void PutAway(int keyId);
    /// The answer to a button just pressed at `press`, a point of the screen: `gap` above it, or, where that would hide
    /// a control the player can reach, at the nearest height, over the press or across the screen's middle, that hides
    /// none; where every height hides one, above the press all the same.
    static void ShowAnswerToPress(int keyId, Vec2 press, float gap, float scale);
    /// As `ShowAnswerToPress`, for words already put together that the player must read, such as an address to copy:
    /// they stay for the time their length needs, on lines as long as the window has room for, since a long address
    /// would otherwise run to so many that no place by the button hides none of the controls about it.
    static void ShowAnswerToPressToRead(std::string text, Vec2 press, float gap, float scale);
    /// A press of a button as the player made it, for words that answer it later, as once a server has spoken: where it
    /// began, which of the player's presses it was, and the window on top then.
    struct Press {
        Vec2 at{0};
        std::uint64_t count = 0;
        std::optional<E_Resource> window;
    };
    /// The latest press.
    static Press ThisPress();
    /// As `ShowAnswerToPressToRead`, for words that follow an answer just shown: once no other toast is being read.
    /// `text` puts them together as they show. They stand by `press` only while the player has pressed nothing since
    /// and its window is still the one on top. Once the player has moved on, as to another page of the window, words
    /// by the button they left would stand over what they look at now: they show near the top of the screen instead,
    /// as the answer of whatever window is on top, for what they tell is still news.
    static void ShowAnswerToPressToReadInTurn(std::function<std::string()> text, Press press, float gap, float scale);
    /// Words about something on the board that are worth the wait: shown as `ShowWordsToReadOver` once no other toast
    /// is being read and `where` gives a point, then over that point. `where` gives none while they must wait longer;
    /// `stillTrue` says whether they still apply, and words that no longer do are dropped; `shown` is told once they
    /// show. `text` puts them together as they show, in the language of that moment: the player may have changed it
    /// while they waited.
    static void ShowWordsToReadOverInTurn(std::function<std::string()> text, std::function<std::optional<Vec3>()> where,
                                          std::function<bool()> stillTrue, std::function<void()> shown = {});
    /// As `ShowWordsToReadOverInTurn`, for the words of a string id, which `IsStillReading` and `PutAway` know.
    static void ShowWordsToReadOverInTurn(int keyId, std::function<std::optional<Vec3>()> where,
                                          std::function<bool()> stillTrue, std::function<void()> shown = {});
    /// A free text, such as a name, above a point of the screen, for the time its length needs.
    static void ShowWordsAt(std::string text, Vec2 screenPos);

    /// The bands along the screen's top and bottom, in units of the interface, where the bars and the caption stand,
    /// and along each side, where the button columns stand: a toast about a point keeps out of them, so that it covers
    /// none of them.
    static void KeepClearOfEdges(float top, float bottom, float side) {
        _edges = {top, bottom};
        _side = side;
    }

    /// Where on the screen lies what the player is asked to reach, for the words near the top and the words about the
    /// board to keep off; the board tells it while it is up, and without it they keep to their place.
    static void KeepWordsOffWhatIsAskedFor(std::function<std::vector<Rect>()> askedFor) {
        _askedFor = std::move(askedFor);
    }

    /// While `isHeld` answers true, as while the store asks the player to pay on a sheet of its own over the shop,
    /// words about the board wait out of sight, their time stopped, as under a window that leaves them no place; words
    /// about that purchase, which follow no point of the board, show all the same.
    static void HoldWordsAboutTheBoardWhile(std::function<bool()> isHeld) { _boardWordsHeld = std::move(isHeld); }

private:
    void Bind() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Words of a string id show anew in the language just chosen; words put together in the one before cannot, and
    /// go, so that none of its words stay on the screen.
    void OnChangeLanguage();

    struct WordsInTurn {
        /// Shows the words, or answers false while they must wait longer.
        std::function<bool()> show;
        std::function<bool()> stillTrue;
        std::function<void()> shown;
    };

    static void AddInTurn(WordsInTurn words);
    /// An answer that can always show once its turn comes and never stops applying.
    static void AddAnswerInTurn(std::function<void()> show);
    void ShowNextInTurn();
    /// How much a toast hides, in the order weighed: of the controls in reach, the parts kept in sight, the seen words.
    using Hidden = std::tuple<float, float, float>;
    static constexpr Hidden NothingHidden{0.0f, 0.0f, 0.0f};
    /// Shows the toast by `show`, which is given the place `gap` above `press`, then moves it where it hides the least
    /// of the controls in reach; answers what it hides there.
    Hidden ShowAbovePress(const std::function<void(Vec2)>& show, Vec2 press, float gap,
                          const std::vector<float>& columns = {});
    /// What a toast keeps off, weighed in this order: the controls in reach, the parts kept in sight, the seen words.
    struct KeptOff {
        std::vector<Rect> inSight;
        std::vector<Rect> controls;
        std::vector<Rect> words;
    };

    /// Puts the toast at the place, on one of `columns` at any height, that hides the least of what it keeps off, and
    /// of those the nearest to `wanted`.
    Hidden PlaceHidingLeast(Vec2 wanted, const std::vector<float>& columns, const KeptOff& keptOff);
    /// Moves words about the board off the controls in reach, and off a window that opens over them; while the window
    /// leaves no place that hides none of its title, close button or words, holds them out of sight.
    void KeepOffTheWindow();
    /// Puts the words out of sight, their time stopped, or brings them back.
    void HoldUnderTheWindow(bool isHeld);
    static bool IsWindowOpen();
    static std::optional<E_Resource> TopWindow();
    /// Makes the words near the top the answer of the window now on top: they show over it, and wait only under a
    /// window opened over it later.
    void AnswerTheTopWindow(Vec2 wanted);
    /// Whether they answer a window that closed while they waited under one opened over it.
    bool IsAnswerToAClosedWindow() const;
    void Begin(Vec3 targetPos, bool isUI, float scale);
    void FollowTarget();
    /// Points the plate's tail at the point of the board that the words speak of, where it lies beyond the plate.
    void PointAtTheTarget();
    /// `byTheBars` lets it stand over the bars at the top and bottom, for an answer that looks for itself for a place
    /// that hides nothing the player sees or reaches, as over the bars that a popup covers.
    void ApplyFinalPosition(Vec2 screenPos, std::optional<Vec2> underScreenPos = std::nullopt, bool byTheBars = false);
    void KeepNearTheTopOffAskedFor();
    /// Words about the board just shown stand where they hide nothing kept off before they are first drawn.
    void StandOffFromTheStart();
    /// Keeps the words just shown at `wanted`, under the top bars, off what the player is asked to reach.
    void HoldNearTheTop(Vec2 wanted);
    Rect ShownRect() const;
    /// Where the parts kept in sight stand on the screen, with what the words speak of on the board.
    std::vector<Rect> InSight() const;

    /// Words about the board wait, their time stopped, while a window leaves them no place.
    bool _isHeldUnderTheWindow = false;
    /// The words near the top answer what was done in the window on top, and never wait under it.
    bool _isTheWindowsAnswer = false;
    /// The window that was on top when they answered it. One opened over it since, as the list of what a claim paid,
    /// is not what they speak of: they wait under it rather than hide what it shows, their time running, and end if
    /// their own window closes meanwhile.
    std::optional<E_Resource> _answeredWindow;
    static inline Handle<ToastMessage> _instance;
    static inline Vec2 _edges{0};
    static inline float _side = 0;
    /// Oldest first.
    static inline std::deque<WordsInTurn> _inTurn;
    static inline std::function<std::vector<Rect>()> _askedFor;
    static inline std::function<bool()> _boardWordsHeld;

    Handle<ToastEffect> _screenToastMessage;
    std::optional<Vec2> _targetWorldPos;
    /// Where words near the top would stand with nothing to keep off, while they show.
    std::optional<Vec2> _nearTheTop;
    /// The foot of what the words are about, where they go when there is no room above it.
    std::optional<Vec2> _targetUnderWorldPos;
    /// Where what the words that show speak of is drawn on the board, while they keep it in sight.
    std::function<std::vector<Rect>()> _inSightOnTheBoard;
};
