#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_JMMO_NX;

// The marionette's strings (gameID 6): a tap on a string's end pulls it
// down or lets it back up (0.2 s, no tap meanwhile), and the drawings of
// arms, legs and strings follow the strings' states. Strings come in groups
// of four, string s of colour s % 4 (blue, green, yellow, red); blue,
// green and red of group 0 pulled with every other string released wins.
class TC_Game6_JMMO_NX : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game6_JMMO_NX>& f);

    static constexpr int kStrings = 8;
    static constexpr float kMoveSeconds = 0.2f;
    static constexpr float kPull = 40;

    enum Colour { Blue = 0, Green = 1, Yellow = 2, Red = 3 };

    // The drawing shown of each array for a group's states.
    struct Pose {
        int arms;   // also blueLines
        int green;  // greenLines
        int legs;   // also yellowLines
        int red;    // redLines
    };
    static Pose PoseOf(int group, int blue, int green, int yellow, int red);
    // The strings' states win.
    static bool Wins(const std::array<int, kStrings>& states);

    TC_Game6_JMMO_NX();

    void OnStart() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;

    void Z_ClickBlue(int index) { Pull(index, Blue); }
    void Z_ClickGreen(int index) { Pull(index, Green); }
    void Z_ClickYellow(int index) { Pull(index, Yellow); }
    void Z_ClickRed(int index) { Pull(index, Red); }
    void CheckResult();
    // Every string end stops taking taps.
    void GameOver();

    engine::Handle<AT_IssueTask_JMMO_NX> aT_IssueTask_JMMO_NX;
    std::vector<engine::Handle<engine::Image>> xiantouImg;
    std::vector<engine::Handle<engine::Node>> blueLines;
    std::vector<engine::Handle<engine::Node>> greenLines;
    std::vector<engine::Handle<engine::Node>> yellowLines;
    std::vector<engine::Handle<engine::Node>> redLines;
    std::vector<engine::Handle<engine::Node>> arms;
    std::vector<engine::Handle<engine::Node>> legs;
    std::array<int, kStrings> stateIndex{};
    int oneCount = 0;
    bool isInOpen = false;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    void Pull(int s, Colour colour);
    Pose GroupPose(int group) const;
    void ShowPose(const Pose& pose, bool shown, bool armsSide);

    bool over_ = false;
};
