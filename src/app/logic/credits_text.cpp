/*
 * Builds the credits markup in one pass over the list, turning "set" lines into headings and known
 * fields into labelled lines, then appends the closing text.
 */
#include "app/logic/credits_text.h"

#include <array>
#include <utility>

namespace tq::app {
namespace {

// Authored: the labels of the list's fields; a field not listed here is not shown.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kLabels = {{
    {"credit", "作者: "},
    {"home", "主页: "},
    {"licence", "许可: "},
    {"url", "许可全文: "},
    {"changes", "改动: "},
    {"atlases", "图集: "},
    {"portraits", "英雄肖像 "},
    {"enemies", "首领敌人 "},
    {"icons", "所用图标 "},
}};

}  // namespace

std::string CreditsMarkup(std::string_view list, std::string_view empty, std::string_view after) {
    std::string out;
    bool any = false;
    size_t from = 0;
    while (from < list.size()) {
        size_t end = list.find('\n', from);
        if (end == std::string_view::npos) end = list.size();
        const std::string_view line = list.substr(from, end - from);
        from = end + 1;
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        // Only the first tab separates; later ones stay in the value.
        const std::string_view field = line.substr(0, tab), value = line.substr(tab + 1);
        if (field == "set") {
            // Each line already ends in a break, so this one leaves a blank line between sets. The
            // first heading reads 图片, the later ones 图标.
            if (any) out += "\n";
            out += "【" + std::string(any ? "图标" : "图片") + "】" + std::string(value) + "\n";
            any = true;
            continue;
        }
        for (const auto& [name, label] : kLabels)
            if (name == field) out += std::string(label) + std::string(value) + "\n";
    }
    // Only a "set" line sets `any`, so without one the fields gathered so far are replaced too.
    if (!any) out = std::string(empty) + "\n";
    return out + "\n" + std::string(after);
}

}  // namespace tq::app
