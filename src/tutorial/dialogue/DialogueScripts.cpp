/*
 * Expands a compact table, one row per conversation, into the full list of pages that the dialogue
 * popup walks through. The first call to DialoguePages builds the lists for the whole table into a
 * map, and later calls only look them up. The map is never changed after that, so the references
 * handed out stay good.
 */
#include <map>

#include "tutorial/dialogue/DialogueData.h"

namespace Quillmara::UI::Dialogue {

namespace {

/// A conversation: every page shares all but its text, whose ids follow each other from `firstDescriptionId`.
struct Script {
    DialogueType type;
    // Has to match the run of texts that exists for the row. FirstMeet has 3 pages, ids 510553 to
    // 510555; a fourth would show 510556, which is the title of MakeCreature.
    int pages;
    int titleId;
    int firstDescriptionId;
    int typeId;
    // Keys the figure only. The icon follows the row's own type, so Merge shows its own icon
    // beside the FreeIslandUnlock figure.
    DialogueType creature;
    bool isShowAnimation;
};

using enum DialogueType;

// clang-format off
constexpr Script Scripts[] = {
    {Inventory,               3, 510539, 510540, 510528, Inventory,        true},
    {FreeIslandUnlock,        3, 510630, 510631, 100001, FreeIslandUnlock, true},
    {FirstMeet,               3, 510552, 510553, 200169, FirstMeet,        false},
    {MakeCreature,            3, 510556, 510557, 200226, FreeIslandUnlock, true},
    {Merge,                   3, 510560, 510561, 200242, FreeIslandUnlock, true},
    {TreeOfLife,              2, 510564, 510565, 200007, FreeIslandUnlock, true},
    {Harvest,                 3, 510567, 510568, 200103, FreeIslandUnlock, true},
    {Tutorial_Clear_3,        3, 510571, 510572, 510651, FreeIslandUnlock, true},
    {Tutorial_Start_4,        3, 510575, 510576, 200008, FreeIslandUnlock, true},
    {Tutorial_Start_5,        3, 510579, 510580, 510460, FreeIslandUnlock, true},
    {Tutorial_Pig_Creature,   2, 510583, 510584, 300001, FreeIslandUnlock, true},
    {UnLockArea_1,            3, 510586, 510587, 200037, FreeIslandUnlock, true},
    {Tutorial_Start_6,        2, 510590, 510591, 200104, FreeIslandUnlock, true},
    {Tutorial_Start_7,        2, 510593, 510594, 20001,  FreeIslandUnlock, true},
    {Tutorial_Start_7_Merge,  2, 510596, 510597, 510651, FreeIslandUnlock, true},
    {Tutorial_Start_8,        2, 510599, 510600, 100097, FreeIslandUnlock, true},
    {Tutorial_ConsumeManaStone, 2, 510602, 510603, 200112, FreeIslandUnlock, true},
    {Tutorial_Start_9,        2, 510605, 510606, 510652, FreeIslandUnlock, true},
    {Tutorial_Start_10,       3, 510608, 510609, 20003,  FreeIslandUnlock, true},
    {Tutorial_HealByMerge_10, 2, 510612, 510613, 510651, FreeIslandUnlock, true},
    {Tutorial_Clear_10,       2, 510615, 510616, 510652, FreeIslandUnlock, true},
    {Tutorial_Coin,           2, 510618, 510619, 200129, FreeIslandUnlock, true},
    {Tutorial_Pearl,          2, 510621, 510622, 200119, FreeIslandUnlock, true},
    {Tutorial_Mysterious,     2, 510624, 510625, 100070, FreeIslandUnlock, true},
    {Tutorial_Ancient,        2, 510627, 510628, 200038, FreeIslandUnlock, true},
};
// clang-format on

std::map<DialogueType, std::vector<DialogueData>> BuildAll() {
    std::map<DialogueType, std::vector<DialogueData>> all;
    for (const Script& script : Scripts) {
        // Creates the list on first use. Two rows of the same type would not replace each other:
        // their pages would run on as one conversation.
        std::vector<DialogueData>& pages = all[script.type];
        for (int page = 0; page < script.pages; ++page) {
            pages.push_back({.TitleId = script.titleId,
                             .DescriptionId = script.firstDescriptionId + page,
                             .TypeId = script.typeId,
                             .IsShowAnimation = script.isShowAnimation,
                             .Type = script.type,
                             .IconType = script.type,
                             .CreatureType = script.creature});
        }
    }
    return all;
}

}  // namespace

const std::vector<DialogueData>& DialoguePages(DialogueType type) {
    // Static because callers get a reference into it, and PopupDialogue keeps a pointer to the
    // pages for as long as it shows them.
    static const auto all = BuildAll();
    static const std::vector<DialogueData> none;
    const auto found = all.find(type);
    // A lookup with find adds no entry for an unknown type, and the shared empty list gives such a
    // type something lasting to refer to.
    return found != all.end() ? found->second : none;
}

}  // namespace Quillmara::UI::Dialogue
