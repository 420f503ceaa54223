// The three saved teams: saving and loading through the editor, and the automatic application
// at the two milestones and the Hard start.
#include <array>

#include "core/help.h"
#include "core/screen_refresh.h"
#include "party/hero_data.h"

namespace tq {

namespace {
// How many of the three teams the Ambition level lists.
bool TeamListed(int32_t team, int32_t ambition) {
    if (team == 0) return true;
    // Ambition 18 still hides the second team and 19 lists it; the third follows at 35.
    if (team == 1) return ambition > 18;
    return ambition >= 35;
}

bool Unlocked(const GameData& d, int32_t hero) {
    // The range test comes first to protect the HeroLv index; 0, an empty area, counts as not
    // unlocked.
    return hero >= 1 && hero <= UI::HeroMax && d.HeroLv[static_cast<size_t>(hero)] >= 1;
}
}  // namespace

// Type decides what a later click on a team does: 1 saves the editor into it, 2 loads it into the
// editor, 3 and 4 choose it for AutoTeam entry 0 or 1.
void HeroData::TeamMenuOpen(int32_t Type) {
    const GameData& d = gameData;
    TeamEdit = Type;
    HeroFormationIsBuild = true;
    FormationScreen::TeamMenu& menu = formation.teamMenu;
    for (int32_t t = 0; t < 3; ++t) {
        menu.rowVisible[static_cast<size_t>(t)] = TeamListed(t, d.YabouLv[0]);
        for (int32_t a = 1; a <= 8; ++a) {
            const int32_t hero = d.Team[static_cast<size_t>(t)][static_cast<size_t>(a)];
            // Only the displayed row drops a locked hero; the saved team keeps its ID.
            menu.rowHeroes[static_cast<size_t>(t)][static_cast<size_t>(a)] = Unlocked(d, hero) ? hero : 0;
        }
    }
    menu.TeamAutoOff = Type == 3 || Type == 4;
    menu.visible = true;
}

void HeroData::TeamOnClick(int32_t TeamID) {
    if (TeamID < 0 || TeamID > 2) return;
    GameData& d = gameData;
    auto& team = d.Team[static_cast<size_t>(TeamID)];
    switch (TeamEdit) {
        case 1:
            // Entry 0 of a team holds the formation, entries 1..8 the heroes by area.
            team[0] = FormationEdit;
            for (size_t a = 1; a <= 8; ++a) team[a] = HeroEdit[a];
            // Refills the menu so that its row shows the team just saved.
            TeamMenuOpen(1);
            break;
        case 2: {
            SetFormation(team[0]);
            bool locked = false;
            for (size_t a = 1; a <= 8; ++a) {
                const int32_t hero = team[a];
                // A locked hero leaves its area empty and the rest still load; the flag gathers
                // them so that one message covers them all.
                HeroEdit[a] = hero == 0 || Unlocked(d, hero) ? hero : 0;
                locked = locked || (hero != 0 && !Unlocked(d, hero));
                formation.slots[a].notSet = false;
            }
            if (locked) help.GetHelp("预设编队中存在未解锁角色");
            ShowEditorSlots();
            FormationOnChange();
            formation.teamMenu.visible = false;
            break;
        }
        case 3:
        case 4:
            d.AutoTeam[TeamEdit == 3 ? 0 : 1] = TeamID;
            formation.teamMenu.visible = false;
            screenRefresh.Mark(ScreenRefresh::AutoSetMenu);  // the automation settings show the choice
            break;
        default: break;
    }
}

void HeroData::TeamAutoOff() {
    if (TeamEdit != 3 && TeamEdit != 4) return;
    // -1 lies outside the team IDs 0..2, so it cannot name a saved team.
    gameData.AutoTeam[TeamEdit == 3 ? 0 : 1] = -1;
    formation.teamMenu.visible = false;
    screenRefresh.Mark(ScreenRefresh::AutoSetMenu);
}

void HeroData::CloseTeamMenu() { formation.teamMenu.visible = false; }

// Applies a saved team whole or not at all: the heroes are gathered in a local array, and nothing
// changes until ApplyTeam.
void HeroData::DoFormationSetAuto(int32_t TeamID) {
    if (TeamID < 0 || TeamID > 2) return;
    const GameData& d = gameData;
    const auto& team = d.Team[static_cast<size_t>(TeamID)];
    int32_t empty = 0;
    std::array<int32_t, 10> heroes{};
    for (size_t a = 1; a <= 8; ++a) {
        const int32_t hero = team[a];
        if (hero == 0) {
            ++empty;
        } else if (!Unlocked(d, hero)) {
            return;  // an unusable saved team is skipped without a word
        }
        heroes[a] = hero;
    }
    // At least three heroes are required: five empty areas pass, six do not.
    if (empty > 5) return;
    ApplyTeam(team[0], heroes);
}

}  // namespace tq
