#pragma once
// Treasure boxes and the owned treasure list.
#include "core/commands/command_fields.h"

namespace tq::cmd {

// A box button of the main screen (box types 0 and 2).
struct OnTreasureBoxClicked {
    static constexpr std::string_view kName = "OnTreasureBoxClicked";
    int32_t boxType = 0;
    TQ_COMMAND_FIELDS(boxType)
};
// The take button of offered treasure 0..2.
struct OnSelectTreasure {
    static constexpr std::string_view kName = "OnSelectTreasure";
    int32_t index = 0;
    TQ_COMMAND_FIELDS(index)
};
// The take button of the summon card.
struct GetCard {
    static constexpr std::string_view kName = "GetCard";
    TQ_COMMAND_NO_FIELDS
};
// The take button of the rare item.
struct GetRare {
    static constexpr std::string_view kName = "GetRare";
    TQ_COMMAND_NO_FIELDS
};
// The open-next toggle of the box screen.
struct OpenNext {
    static constexpr std::string_view kName = "OpenNext";
    bool isOn = false;
    TQ_COMMAND_FIELDS(isOn)
};
// The open-all button of the box screen.
struct AutoOpenAllTreasure {
    static constexpr std::string_view kName = "AutoOpenAllTreasure";
    int32_t boxType = 0;
    TQ_COMMAND_FIELDS(boxType)
};
// Leaving the box screen without a prize.
struct CloseTreasureBox {
    static constexpr std::string_view kName = "CloseTreasureBox";
    TQ_COMMAND_NO_FIELDS
};
// The close button of the open-all summary.
struct CloseAutoOpenList {
    static constexpr std::string_view kName = "CloseAutoOpenList";
    TQ_COMMAND_NO_FIELDS
};
// A tap on a treasure's picture (box screen, summary or owned list).
struct TreasureInf {
    static constexpr std::string_view kName = "TreasureInf";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// A tap on a summon card or rare item of the summary (9000 + n).
struct 稀有掉落help {
    static constexpr std::string_view kName = "稀有掉落help";
    int32_t ID = 0;
    TQ_COMMAND_FIELDS(ID)
};
// The treasure tab of the tactics page: the owned treasures.
struct ShowAllTreasureList {
    static constexpr std::string_view kName = "ShowAllTreasureList";
    TQ_COMMAND_NO_FIELDS
};

using TreasureCommands =
    TypeList<OnTreasureBoxClicked, OnSelectTreasure, GetCard, GetRare, OpenNext, AutoOpenAllTreasure,
             CloseTreasureBox, CloseAutoOpenList, TreasureInf, 稀有掉落help, ShowAllTreasureList>;

}  // namespace tq::cmd
