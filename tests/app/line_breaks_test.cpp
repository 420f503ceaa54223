#include "app/logic/line_breaks.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "app/font_loader.h"
#include "app/rich_text_view.h"
#include "persistence/save_text_messages.h"
#include "platform/log.h"
#include "upgrades/artifact_help_texts.h"
#include "upgrades/artifact_catalogue.h"

namespace tq::app {
namespace {

// The rows of a text wrapped at `width` where a Chinese character or a picture is one unit wide
// and a Latin character half a unit.
std::vector<std::string> Rows(std::string_view text, float width) {
    std::vector<std::string> out;
    for (const RichLine& line : ParseRichText(text)) {
        std::vector<LinePiece> pieces = SplitLine(line);
        for (LinePiece& p : pieces) {
            const std::string& t = line[p.span].text;
            p.width = line[p.span].IsSprite() ? 1.0f : 0;
            for (size_t i = p.begin; i < p.end; ++i) {
                const auto b = static_cast<unsigned char>(t[i]);
                if (b < 0x80) p.width += 0.5f;
                else if ((b & 0xC0) != 0x80) p.width += 1;
            }
        }
        for (const WrappedRow& row : WrapLine(line, pieces, width)) {
            std::string s;
            for (size_t k = row.begin; k < row.end; ++k) {
                const LinePiece& p = pieces[k];
                s += line[p.span].IsSprite() ? std::string("@") : line[p.span].text.substr(p.begin, p.end - p.begin);
            }
            out.push_back(s);
        }
    }
    return out;
}

using Expected = std::vector<std::string>;

TEST(LineBreaks, ChineseBreaksBetweenCharactersButNotBeforeClosingOrAfterOpeningMarks) {
    struct Case {
        const char* text;
        float width;
        Expected rows;
    };
    const Case cases[] = {
        {"一二三四五六", 4, {"一二三四", "五六"}},
        // The comma would start the second row: the character before it goes down with it.
        {"一二三，四五六七", 3, {"一二", "三，四", "五六七"}},
        // No row ends with an opening bracket, none starts with a closing one.
        {"一二（三四）", 3, {"一二", "（三", "四）"}},
        {"一二三……", 3, {"一二", "三……"}},
        {"一二三%", 3, {"一二", "三%"}},
        {"一二三：「四」", 3, {"一二", "三：", "「四」"}},
        // Latin words stay whole and break at spaces, which no row keeps at its ends.
        {"ab cd ef", 2.5f, {"ab cd", "ef"}},
        {"Lv10 ATK+10%", 3, {"Lv10", "ATK+10%"}},
        // A picture is a character like any other.
        {"<sprite name=Yabou>一二三", 2, {"@一", "二三"}},
        // A lone last character takes the one before it along...
        {"一二三四五", 4, {"一二三", "四五"}},
        {"一二三四五。", 5, {"一二三", "四五。"}},
        // ...unless the marks forbid that break, or the row above would keep a single piece.
        {"一二三，四", 4, {"一二三，", "四"}},
        {"一二三", 2, {"一二", "三"}},
        // Where a row offers no break the marks allow (a word as wide as the row), they hang
        // past its end.
        {"ABCDEF，一", 3, {"ABCDEF，", "一"}},
        // Each line of the text wraps on its own; an empty one stays.
        {"一二三\n\n四", 2, {"一二", "三", "", "四"}},
        // The artifact help: a comma, a closing bracket and a colon each came first in a row.
        {"每级（前排角色）：野望乘区ATK+10%，防御系数+0.1（星武河鼓二Lv5以上时+1）", 8.5f,
         {"每级（前排角", "色）：野望乘区", "ATK+10%，防御系数", "+0.1（星武河鼓二", "Lv5以上时+1）"}},
        // The export popup: "件" was left on a row of its own.
        {"手机自带备忘录<color=green>可能字数上限不够</color>，推荐使用Microsoft OneNote、WPS等文本软件", 35,
         {"手机自带备忘录可能字数上限不够，推荐使用Microsoft OneNote、WPS等文本", "软件"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Rows(c.text, c.width), c.rows);
    }
}

TEST(LineBreaks, TheMarksOfTheRules) {
    for (const char* mark : {"，", "。", "、", "；", "：", "？", "！", "）", "》", "」", "』", "】", "…", "%"}) {
        EXPECT_FALSE(MayStartRow(mark)) << mark;
        EXPECT_TRUE(MayEndRow(mark)) << mark;
    }
    for (const char* mark : {"（", "《", "「", "『", "【"}) {
        EXPECT_FALSE(MayEndRow(mark)) << mark;
        EXPECT_TRUE(MayStartRow(mark)) << mark;
    }
    for (const char* plain : {"一", "A", "5", "+"}) EXPECT_TRUE(MayStartRow(plain) && MayEndRow(plain)) << plain;
}

// The game's own help texts, wrapped in the real font by the routine the window draws with, at
// the widths of the panels and of narrower ones: no row breaks a rule and none ends a paragraph
// with one lone character.
class RealFontWrapping : public ::testing::Test {
protected:
    void SetUp() override {
        ImGui::CreateContext();
        if (!FindChineseFont()) GTEST_SKIP() << "no Chinese font installed (scripts/setup.sh)";
        ASSERT_TRUE(fonts_.Build(1.0f));
    }
    void TearDown() override { ImGui::DestroyContext(); }

    static std::string First(const std::string& row) {
        size_t n = row.empty() ? 0 : 1;
        while (n < row.size() && (static_cast<unsigned char>(row[n]) & 0xC0) == 0x80) ++n;
        return row.substr(0, n);
    }
    static std::string Last(const std::string& row) {
        size_t i = row.size();
        while (i > 0 && (static_cast<unsigned char>(row[i - 1]) & 0xC0) == 0x80) --i;
        return i > 0 ? row.substr(i - 1) : row;
    }
    static bool OneCharacter(const std::string& row) { return !row.empty() && First(row).size() == row.size(); }

    void Check(const std::string& text, float width) {
        const std::vector<std::string> rows = RichTextRows(text, width, fonts_.body, Fonts::kBodySize);
        const size_t lines = ParseRichText(text).size();
        std::string shown;
        for (const std::string& row : rows) shown += row + "|";
        for (size_t k = 0; k < rows.size(); ++k) {
            if (k > 0) {
                EXPECT_TRUE(MayStartRow(First(rows[k]))) << width << ": " << shown;
            }
            if (k + 1 < rows.size()) {
                EXPECT_TRUE(MayEndRow(Last(rows[k]))) << width << ": " << shown;
            }
        }
        if (lines == 1 && rows.size() > 1) {
            EXPECT_FALSE(OneCharacter(rows.back())) << width << ": " << shown;
        }
    }

    platform::MemoryLog log_;
    Fonts fonts_{log_};
};

TEST_F(RealFontWrapping, ArtifactHelpAndTheExportMessage) {
    std::vector<std::string> texts;
    for (int32_t id = 0; id < kArtifactCount; ++id) texts.emplace_back(ArtifactHelpText(id));
    for (int32_t type = 1; type <= 3; ++type)
        for (int32_t id = 0; id < 20; ++id)
            if (const std::string_view t = ArtifactSPHelpText(id, type); !t.empty()) texts.emplace_back(t);
    texts.push_back(save_text::CopiedMessage("0123456789abcdef0123456789abcdef"));
    for (const std::string& text : texts) {
        // Each line of a help text is its own paragraph.
        size_t from = 0;
        while (from <= text.size()) {
            const size_t to = std::min(text.find('\n', from), text.size());
            const std::string line = text.substr(from, to - from);
            for (float width : {452.0f, 436.0f, 300.0f, 222.0f, 161.0f}) Check(line, width);
            from = to + 1;
        }
    }
}

}  // namespace
}  // namespace tq::app
