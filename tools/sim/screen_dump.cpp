#include "screen_dump.h"

#include "core/game.h"

namespace tq::sim {

namespace {
using Json = nlohmann::ordered_json;

Json DumpMain(const MainScreen& s) {
    Json boxes = Json::array();
    for (const auto& b : s.boxes) boxes.push_back({{"visible", b.visible}, {"count", b.count}});
    const auto& m = s.sysMenu;
    return {{"开始界面", s.开始界面Visible},
            {"ExpTxt", s.ExpTxt},
            {"ADBuffTxt", s.ADBuffTxt},
            {"boxes", boxes},
            {"openPage", s.openPage},
            {"MainMenu", s.MainMenu},
            {"sysMenu",
             {{"Menu5", m.Menu5},
              {"Menu3", m.Menu3},
              {"Menu2_3", m.Menu2_3},
              {"Menu2_4", m.Menu2_4},
              {"Menu1_0", m.Menu1_0},
              {"Menu4", m.Menu4},
              {"teamButtons", m.teamButtons},
              {"Menu5_3", m.Menu5_3},
              {"Menu4_3", m.Menu4_3}}}};
}

Json DumpHelp(const HelpScreen& s) {
    Json rows = Json::array();
    for (const auto& r : s.list.rows)
        rows.push_back({{"LvTxt", r.LvTxt}, {"color", {r.color.r, r.color.g, r.color.b, r.color.a}}});
    return {{"popup", {{"visible", s.popup.visible}, {"text", s.popup.text}}},
            {"relation",
             {{"visible", s.relation.visible},
              {"label", s.relation.label},
              {"topic", s.relation.topic}}},
            {"teach", {{"visible", s.teach.visible}, {"text", s.teach.text}}},
            {"list", {{"visible", s.list.visible}, {"title", s.list.title}, {"rows", rows}}}};
}

Json DumpSave(const SaveScreen& s) {
    return {{"continueButton", s.continueButtonVisible},
            {"newGameButton", s.newGameButtonVisible},
            {"AllowMenu", s.AllowMenuVisible},
            {"saveWayText", s.saveWayText}};
}

Json DumpWar(const War& war) {
    Json icons = Json::array();
    for (const auto& icon : war.ActiveSkillIcon)
        icons.push_back({{"visible", icon.visible}, {"text", icon.text}});
    return {{"ActiveSkillIcon", icons}};
}
}  // namespace

nlohmann::ordered_json DumpScreens(const Game& game) {
    return {{"Main", DumpMain(game.main.screen)},
            {"Help", DumpHelp(game.help.screen)},
            {"Save", DumpSave(game.save.screen)},
            {"War", DumpWar(game.war)}};
}

}  // namespace tq::sim
