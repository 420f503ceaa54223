// The battle area of the real front end, read from the draw data as the renderer receives it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "app/active_plate.h"
#include "app/logic/layout.h"
#include "dummy_window.h"

namespace tq::app {
namespace {

using namespace testing;

class BattleView : public DummyWindow {
protected:
    void SetUp() override {
        DummyWindow::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        app->Submit(cmd::CloseTeach{});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame(1.0 / 60);
    }
};

// A beaten hero flies towards the area's top corner, turning: its card is drawn only within the
// battle's field, never over the counters' strip (the 统计 and 设置 buttons) or outside the area.
TEST_F(BattleView, AKnockedBackCardStaysInTheField) {
    const float scale = 0.8f;
    FrameAt(scale);
    Hero& hero = app->game().war.Hero[1];
    hero.HP = 0;
    hero.Knockback();
    bool reachedTheStrip = false;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        const ImDrawData& data = *ImGui::GetDrawData();
        const Layout layout(static_cast<int>(data.DisplaySize.x), static_cast<int>(data.DisplaySize.y));
        const float fieldTop = layout.ToWindow({0, BattleLayout::kFieldTop}).y;
        const float areaBottom = layout.ToWindow({0, BattleLayout::kTop + BattleLayout::kHeight}).y;
        for (int n = 0; n < data.CmdListsCount; ++n) {
            const ImDrawList& list = *data.CmdLists[n];
            if (std::string(list._OwnerName) != "##main") continue;
            for (const ImDrawCmd& cmd : list.CmdBuffer) {
                // The pictures of the main screen are the battle's (the boss's and the heroes').
                if (cmd.UserCallback || cmd.ElemCount == 0 || cmd.TextureId == ImGui::GetIO().Fonts->TexID) continue;
                EXPECT_GE(cmd.ClipRect.y, fieldTop - 0.5f);
                EXPECT_LE(cmd.ClipRect.w, areaBottom + 0.5f);
                for (unsigned int i = 0; i < cmd.ElemCount; ++i)
                    if (list.VtxBuffer[static_cast<int>(cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)])].pos.y < fieldTop)
                        reachedTheStrip = true;
            }
        }
    }
    EXPECT_TRUE(reachedTheStrip) << "the card never flew far enough to be clipped";
}

// An active skill's cut-in shows the skill's own plate with its name, never the name of the
// picture it stands for.
TEST_F(BattleView, AnActiveSkillsCutInShowsItsNamedPlate) {
    FrameAt(1.0f);
    app->game().gameData.SkillLv0[1] = 1;
    app->Submit(cmd::UseActiveSkill{1});
    Frames(40);  // the cut-in has faded in
    std::string drawn;  // in each of the fonts (the cut-in writes in the battle's large one)
    for (const ImFont* font : ImGui::GetIO().Fonts->Fonts)
        drawn += TextOf(GlyphsOf(*ImGui::GetDrawData(), *font, "##main")) + "\n";
    EXPECT_NE(drawn.find(ActiveSkillName(1)), std::string::npos) << drawn;
    EXPECT_EQ(drawn.find("SkillIcon"), std::string::npos) << drawn;
}

}  // namespace
}  // namespace tq::app
