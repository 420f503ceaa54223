#pragma once
// Artifacts, special artifacts, tome stones and hero skills.
#include "core/commands/command_fields.h"

namespace tq::cmd {

using ArtifactCommands = TypeList<>;

}  // namespace tq::cmd
