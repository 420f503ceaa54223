#pragma once
// The credits panel's text from the asset step's list (tools/art/pack_atlases.py writes it from
// the picture tables): one "field<TAB>value" line each, a "set" line opening each art set.
#include <string>
#include <string_view>

namespace tq::app {

// The panel's rich text: each art set under its heading with the Chinese labels, then `after`
// (the font's lines); `empty` in place of the sets when the list names none.
std::string CreditsMarkup(std::string_view list, std::string_view empty, std::string_view after);

}  // namespace tq::app
