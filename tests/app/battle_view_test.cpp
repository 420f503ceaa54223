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
