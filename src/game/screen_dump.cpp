/*
 * Turns the current screen state into one JSON tree without changing the game. DumpScreens
 * collects the managers' screen structs, which FieldsToJson converts field by field, and adds the
 * few values that lie outside those structs. DumpWar and DumpNode build the two parts that need
 * more than that: the battle with its heroes, and the node tree below the engine's root. The
 * ordered JSON type keeps keys in the order they are inserted, so the same state gives the same
 * text and two dumps can be compared line by line.
 */
#include "game/screen_dump.h"

#include "core/fields_json.h"
#include "game/game.h"

namespace tq {
namespace {

using Json = nlohmann::ordered_json;

// A node with the fields that differ from a fresh node's, and its live children.
Json DumpNode(const engine::Node& n) {
    // Name and position are written even at their defaults, so a node can be recognised in the
    // dump. The tests below compare exactly: an alpha of 0.999 is written, an alpha of 1 is left
    // out.
    Json out = {{"name", n.name}, {"position", FieldsToJson(n.position)}};
    if (n.scale != Vec2{1, 1}) out["scale"] = FieldsToJson(n.scale);
    if (n.rotation != 0) out["rotation"] = n.rotation;
    if (n.alpha != 1) out["alpha"] = n.alpha;
    if (!n.visible) out["visible"] = false;
    // Key and index become a two-element array, not an object.
    if (!n.picture.Empty()) out["picture"] = {n.picture.key, n.picture.index};
    if (!n.text.empty()) out["text"] = n.text;
    if (n.color != Color{}) out["color"] = FieldsToJson(n.color);
    // The fill amount means something only with a fill mode, so it is left out for None, whatever
    // its value.
    if (n.fillMode != engine::FillMode::None) out["fill"] = n.fill;
    const auto children = n.Children();
    if (!children.empty()) {
        Json list = Json::array();
        // Recurses depth first, keeping the order Children returns. A leaf gets no "children" key
        // at all.
        for (const engine::Node* c : children) list.push_back(DumpNode(*c));
        out["children"] = std::move(list);
    }
    return out;
}

Json DumpWar(const War& war) {
    // Starts from the screen's own fields and adds to that object, so the icon and the heroes sit
    // beside them, not in a nested object.
    Json out = FieldsToJson(war.screen);
    out["ActiveSkillIcon"] = FieldsToJson(war.ActiveSkillIcon);
    Json heroes = Json::array();
    // Battle areas count from 1 to 8. Each entry carries its area number, because its array
    // position is one lower: area 1 is element 0.
    for (int area = 1; area <= 8; ++area) {
        const Hero& h = war.Hero[area];
        heroes.push_back({{"area", area}, {"ID", h.ID}, {"HP", h.HP}, {"MHP", h.MHP}, {"ATK", h.ATK}});
    }
    out["heroes"] = std::move(heroes);
    return out;
}

}  // namespace

Json DumpScreens(const Game& game) {
    // Every inner pair starts with a string, which makes the JSON library build an object here;
    // nested groups such as Treasure and Summon follow the same rule.
    return {{"Main", FieldsToJson(game.main.screen)},
            {"JobPanel", FieldsToJson(game.main.jobPanel)},
            {"HeroList", FieldsToJson(game.heroData.listScreen)},
            {"ShowHeroID", game.heroData.ShowHeroID},
            {"Skills", FieldsToJson(game.skillData.screen)},
            {"含人量", game.main.含人量},
            {"Help", FieldsToJson(game.help.screen)},
            {"Save", FieldsToJson(game.save.screen)},
            {"Setting", FieldsToJson(game.setting.screen)},
            {"ADbuff", FieldsToJson(game.adBuff.screen)},
            {"Net", FieldsToJson(game.net.screen)},
            {"VantuAD", FieldsToJson(game.vantuAD.screen)},
            {"War", DumpWar(game.war)},
            {"Formation", FieldsToJson(game.heroData.formation)},
            {"Treasure",
             {{"box", FieldsToJson(game.treasure.box)},
              {"summary", FieldsToJson(game.treasure.summary)},
              {"list", FieldsToJson(game.treasure.list)}}},
            {"Trees", FieldsToJson(game.tactics.trees)},
            {"Tactics", FieldsToJson(game.tactics.tactics)},
            {"ReStart", FieldsToJson(game.reStart.screen)},
            {"Quiz", FieldsToJson(game.quiz.screen)},
            {"Artifacts", FieldsToJson(game.tactics.artifactScreen)},
            {"HeroSkills", FieldsToJson(game.heroData.skillScreen)},
            {"Summon",
             {{"screen", FieldsToJson(game.summon.screen)},
              {"NowPage", game.summon.NowPage},
              {"SummonAutoNow", game.summon.SummonAutoNow},
              {"SummonAutoMax", game.summon.SummonAutoMax}}},
            {"Nodes", DumpNode(game.engine.Root())}};
}

}  // namespace tq
