#pragma once
// What each artifact does, in the words of its help text (artifact_help_texts.cpp).
#include <cstdint>
#include <string_view>

#include "upgrades/artifact_catalogue.h"

namespace tq {

std::string_view ArtifactHelpText(int32_t ID);                // empty outside 0..118
std::string_view ArtifactSPHelpText(int32_t ID, int32_t type);  // empty for an item without a row

}  // namespace tq
