// A held level-up button of a list, drawn by the real widget in Dear ImGui frames without a
// window: the pointer is put straight into Dear ImGui's input.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "app/logic/level_up_presses.h"
#include "app/widgets.h"

namespace tq::app {
namespace {

constexpr float kRowHeight = 48;
const ImVec2 kButton(140, 36);

// A list whose rows each carry one item's level-up button, the pointer on the first row's.
struct HeldList {
    HeldList() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(540, 960);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    ~HeldList() { ImGui::DestroyContext(); }

    // One frame of 1/16 s with the pointer down or up at the first row's button.
    void Frame(bool down) {
        // The rows' look while the game would refuse their level-ups, or their inputs switched off.
        const auto begin = greyed == Greyed::Look ? BeginGreyedLook : greyed == Greyed::Off ? BeginGreyed : nullptr;
        const auto end = greyed == Greyed::Look ? EndGreyedLook : greyed == Greyed::Off ? EndGreyed : nullptr;
        ImGuiIO& io = ImGui::GetIO();
        io.DeltaTime = clock.dt = 0.0625f;
        clock.now += clock.dt;
        io.MousePos = ImVec2(60, 20);
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(540, 960));
        ImGui::Begin("##list", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
        for (size_t row = 0; row < items.size(); ++row) {
            const int id = items[row];
            ImGui::SetCursorScreenPos(ImVec2(0, static_cast<float>(row) * kRowHeight));
            LongPressEvent& hold = presses.For("skill/" + std::to_string(id), cmd::SkillLvUp{id});
            if (begin) begin();
            if (LongPressButton(("###skillLvUp" + std::to_string(id)).c_str(), kButton, hold, clock))
                clicked.push_back(cmd::SkillLvUp{id});
            if (end) end();
        }
        ImGui::End();
        presses.EndFrame();
        ImGui::Render();
    }
    void Frames(int n, bool down) {
        for (int i = 0; i < n; ++i) Frame(down);
    }

    enum class Greyed { No, Look, Off };
    Greyed greyed = Greyed::No;
    std::vector<int> items;
    std::vector<Command> fired, clicked;
    FrameClock clock;
    LevelUpPresses presses{[this](const Command& c) { fired.push_back(c); }};
};

TEST(HeldPress, ARowThatGoesAwayTakesItsHoldAlongAndTheRowSlidingInIsNotBought) {
    HeldList list;
    list.items = {18, 24, 33};
    list.Frames(2, false);
    list.Frames(10, true);  // past the threshold: the first row's item
    ASSERT_EQ(list.fired, std::vector<Command>{cmd::SkillLvUp{18}});
    // The one-time item is bought and its row goes; the next one slides under the pointer.
    list.items = {24, 33};
    list.Frames(40, true);
    list.Frames(4, false);
    EXPECT_EQ(list.fired, std::vector<Command>{cmd::SkillLvUp{18}});
    EXPECT_TRUE(list.clicked.empty()) << "the release over the row that slid in is no click";
    // A fresh press on that row is a press of its own.
    list.Frames(10, true);
    list.Frames(2, false);
    EXPECT_EQ(list.fired, (std::vector<Command>{cmd::SkillLvUp{18}, cmd::SkillLvUp{24}}));
}

// A button greyed because its command would be refused keeps its click and its hold; one whose
// input is switched off (BeginGreyed) takes neither.
TEST(HeldPress, AButtonGreyedForARefusalStillTakesItsClickAndItsHold) {
    for (const auto greyed : {HeldList::Greyed::Look, HeldList::Greyed::Off}) {
        HeldList list;
        list.greyed = greyed;
        list.items = {18};
        list.Frames(2, false);
        list.Frames(2, true);
        list.Frames(2, false);  // a click
        list.Frames(10, true);  // a hold past the threshold
        list.Frames(2, false);
        const bool takes = greyed == HeldList::Greyed::Look;
        EXPECT_EQ(list.clicked.empty(), !takes);
        EXPECT_EQ(list.fired.empty(), !takes);
    }
}

TEST(HeldPress, ARowThatComesBackUnderAStillHeldPointerIsNotHeld) {
    HeldList list;
    list.items = {18, 24};
    list.Frames(2, false);
    list.Frames(4, true);  // down on 18, short of the threshold
    list.items = {24};     // 18 goes (another page, the bench view) ...
    list.Frames(4, true);
    list.items = {18, 24};  // ... and comes back while the pointer stays down
    list.Frames(30, true);
    list.Frames(2, false);
    EXPECT_TRUE(list.fired.empty());
    EXPECT_TRUE(list.clicked.empty());
}

}  // namespace
}  // namespace tq::app
