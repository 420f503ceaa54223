/*
 * Turns the state of the game's screens into one JSON tree. DumpScreens calls one helper per
 * section and puts the results under fixed keys; the helpers only read, so a dump leaves the game
 * as it was. The ordered JSON type keeps keys in the order they are written here, so two dumps of
 * similar states can be compared line by line.
 */
#include "screen_dump.h"

#include "game/game.h"

namespace tq::sim {

namespace {
using Json = nlohmann::ordered_json;

Json DumpMain(const MainScreen& s) {
    // Starting from an explicit array makes an empty list come out as [] and not as null, which a
    // default Json value would give.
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
    // The inner braces decide the shape: pairs that begin with a string become an object, while
    // the four bare color numbers become an array in the order r, g, b, a.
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

// Takes the whole War and not just its screen, because the heroes' ID, HP, MHP and ATK and the
// skill icons live in War itself, while positions, sliders and the other icons come from
// WarScreen.
Json DumpWar(const War& war) {
    const WarScreen& s = war.screen;
    Json icons = Json::array();
    for (const auto& icon : war.ActiveSkillIcon)
        icons.push_back({{"visible", icon.visible}, {"text", icon.text}});
    Json heroes = Json::array();
    // The area number is itself the index, so areas 1 to 8 are written and index 0 is left out.
    for (int area = 1; area <= 8; ++area)
        heroes.push_back({{"area", area},
                          {"id", war.Hero[area].ID},
                          {"visible", s.heroVisible[area]},
                          {"pos", {s.heroAreaPos[area].x, s.heroAreaPos[area].y}},
                          {"HP", war.Hero[area].HP},
                          {"MHP", war.Hero[area].MHP},
                          {"ATK", war.Hero[area].ATK},
                          {"HeroHPSlider", s.HeroHPSlider[area]},
                          {"反击图标", s.反击图标[area]},
                          {"热血图标", s.热血图标[area]},
                          {"幻影图标", s.幻影图标[area]}});
    return {{"boss",
             {{"visible", s.boss.visible},
              {"IMG", s.boss.IMG},
              {"BossLvTxt", s.boss.BossLvTxt},
              {"BossHPTxt", s.boss.BossHPTxt},
              {"BossHPSlider", s.boss.BossHPSlider}}},
            {"通关文字", s.通关文字},
            {"灼伤图标", {{"visible", s.灼伤图标.visible}, {"text", s.灼伤图标.text}}},
            {"冻伤图标", {{"visible", s.冻伤图标.visible}, {"text", s.冻伤图标.text}}},
            {"heroes", heroes},
            {"ActiveSkillIcon", icons}};
}

Json DumpJobPanel(const JobPanel& p) {
    return {{"visible", p.visible},
            {"heroId", p.heroId},
            {"jobName", p.jobName},
            {"heroSkillButton", p.heroSkillButton},
            {"text", p.text}};
}
}  // namespace

// The job panel belongs to game.main but gets a key of its own beside Main.
nlohmann::ordered_json DumpScreens(const Game& game) {
    return {{"Main", DumpMain(game.main.screen)},
            {"JobPanel", DumpJobPanel(game.main.jobPanel)},
            {"Help", DumpHelp(game.help.screen)},
            {"Save", DumpSave(game.save.screen)},
            {"War", DumpWar(game.war)}};
}

}  // namespace tq::sim
