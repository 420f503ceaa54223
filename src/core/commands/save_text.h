#pragma once
// Moving a game by text: export, import, the first save format. The settings panel opens the
// save-text panel, which holds the import box and these buttons.
#include "core/commands/command_fields.h"

namespace tq::cmd {

// The settings panel's button to the save-text panel, and that panel's close button.
struct ShowSaveTextMenu {
    static constexpr std::string_view kName = "ShowSaveTextMenu";
    TQ_COMMAND_NO_FIELDS
};
struct CloseSaveTextMenu {
    static constexpr std::string_view kName = "CloseSaveTextMenu";
    TQ_COMMAND_NO_FIELDS
};
// Copies the save text to the clipboard.
struct OutPutSave {
    static constexpr std::string_view kName = "OutPutSave";
    TQ_COMMAND_NO_FIELDS
};
// The import buttons, with the text of the import box (in a script usually @file).
struct InPortSave {
    static constexpr std::string_view kName = "InPortSave";
    std::string text;
    TQ_COMMAND_FIELDS(text)
};
struct InPortSaveOld {
    static constexpr std::string_view kName = "InPortSaveOld";
    std::string text;
    TQ_COMMAND_FIELDS(text)
};
// The first-format file buttons: read "SaveData.sav" (or its backup), write it.
struct LoadGameOld {
    static constexpr std::string_view kName = "LoadGameOld";
    TQ_COMMAND_NO_FIELDS
};
struct SaveGameOld {
    static constexpr std::string_view kName = "SaveGameOld";
    TQ_COMMAND_NO_FIELDS
};

using SaveTextCommands = TypeList<ShowSaveTextMenu, CloseSaveTextMenu, OutPutSave, InPortSave,
                                  InPortSaveOld, LoadGameOld, SaveGameOld>;

}  // namespace tq::cmd
