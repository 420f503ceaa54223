#pragma once
// Every player input and system event as a value. The window's bindings, the headless runner's
// scripts, recordings and the golden whole-run test all produce these and hand them to
// Game::Apply, so a run is a seed, a clock and a list of commands.
//
// A command is named after the function it calls where there is one, and its fields are its
// arguments in order; the text form (command_text.h) writes them as "<seconds> <Name> <args…>".
// Each subsystem's commands are in their own header under commands/ (see command_fields.h);
// adding an input means adding its struct there, its rule in the game's Apply (game/rules/),
// its binding in the front end and a line in the golden run's script.
#include <variant>

#include "core/commands/artifacts.h"
#include "core/commands/battle.h"
#include "core/commands/heroes.h"
#include "core/commands/hero_skills.h"
#include "core/commands/main_screen.h"
#include "core/commands/message_surfaces.h"
#include "core/commands/online.h"
#include "core/commands/prestige.h"
#include "core/commands/quiz.h"
#include "core/commands/save_text.h"
#include "core/commands/settings.h"
#include "core/commands/skills.h"
#include "core/commands/summons.h"
#include "core/commands/system.h"
#include "core/commands/title.h"
#include "core/commands/treasure.h"
#include "core/commands/trees.h"

namespace tq {

namespace cmd {
template <class... Lists>
struct Join;
template <class... A>
struct Join<TypeList<A...>> {
    using type = TypeList<A...>;
};
template <class... A, class... B, class... Rest>
struct Join<TypeList<A...>, TypeList<B...>, Rest...> {
    using type = typename Join<TypeList<A..., B...>, Rest...>::type;
};
template <class List>
struct VariantOf;
template <class... A>
struct VariantOf<TypeList<A...>> {
    using type = std::variant<A...>;
};

using AllCommands =
    Join<TitleCommands, MainScreenCommands, SettingsCommands, MessageSurfaceCommands, BattleCommands,
         HeroCommands, SkillCommands, TreeCommands, ArtifactCommands, SummonCommands, TreasureCommands,
         PrestigeCommands, SaveTextCommands, OnlineCommands, QuizCommands, SystemCommands,
         HeroSkillCommands>::type;
}  // namespace cmd

using Command = cmd::VariantOf<cmd::AllCommands>::type;

inline std::string_view CommandName(const Command& c) {
    return std::visit([](const auto& v) { return std::decay_t<decltype(v)>::kName; }, c);
}

}  // namespace tq
