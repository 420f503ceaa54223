#pragma once
// How the icon of a party active skill looks wherever the party's actives are listed (the skill
// page's header, the summon page's actives menu).
#include <cstdint>
#include <optional>
#include <string>

#include "core/game_data.h"
#include "core/registry.h"

namespace tq {

class War;

struct PartyActiveIconLook {
    static constexpr Color kGrey = {0.5f, 0.5f, 0.5f, 1};
    Color color = kGrey;
    std::string text;                // the run time left or the cooldown; empty otherwise
    std::optional<Color> textColor;  // none: the text is empty and its colour stays as it was

    // Writes the look into a screen's icon (color, text, textColor).
    template <class Icon>
    void WriteTo(Icon& icon) const {
        icon.color = color;
        icon.text = text;
        if (textColor) icon.textColor = *textColor;
    }
};

// Icon k (0 the assault, 1..4 the timed actives, 5 the cooldown reset): grey until learned, the
// run time while it runs (only 1..4 have one), grey with the cooldown while it cools down.
PartyActiveIconLook PartyActiveIcon(const GameData& d, const War& war, int32_t k);

}  // namespace tq
