#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Issue_ZQ_HKPB;

// The war-chess duel (gameID 2): each side fields three of the five troop
// kinds, drawn at the first opening and kept for the visit. The opponent
// sends one troop at a time; the player selects one of his and taps the
// field. After three battles more victories than defeats win (the task
// completes, the panel closes); otherwise the duel is lost (texts 2220,
// 2219) and its retry fields the same troops again.
class TC_Game2_ZhanQi_HKPB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_ZhanQi_HKPB>& f);

    static constexpr int kReasonText = 2220;
    static constexpr int kAgainText = 2219;
    static constexpr int kBattles = 3;
    static constexpr float kUnselected = 0.7f;
    static constexpr float kSelected = 0.9f;
    static constexpr float kResultSeconds = 1;
    static constexpr float kNextSeconds = 1;
    static constexpr engine::Vec3 kField{5, 10, 0};

    // The result of the player's kind against the opponent's, and its
    // picture in result_sps.
    enum class Outcome { Victory = 0, Defeat = 1, Draw = 2 };
    static Outcome Battle(int playerKind, int opponentKind);
    // Three distinct indices below `count`, in the order drawn by `draw`
    // (a uniform integer below its argument).
    static std::vector<int> RandomGetThree(int count, const std::function<int(int)>& draw);

    void InitPanel() override;
    void InitData();
    void AutoBattleField_B();
    void SelectedARanksOfIdx(int a_idx);
    void ClickBattleField_A();
    void CheckResult();
    void SeeAdCallBack(bool ok);
    void SkipGame() override { SeeAdCallBack(true); }

    std::vector<engine::Handle<engine::Button>> ranks_A;
    std::vector<engine::Handle<engine::Node>> ranks_B;
    engine::Handle<engine::Button> A_button;
    engine::Handle<AT_Issue_ZQ_HKPB> taskComp;
    engine::Handle<engine::Text> victory_text;
    engine::Handle<engine::Text> defeat_text;
    engine::Handle<engine::Node> skip_btn;
    engine::Handle<engine::Image> result_img;
    std::vector<engine::SpritePtr> result_sps;
    std::vector<int> A_randIdxs;
    std::vector<int> B_randIdxs;
    std::array<engine::Vec3, 3> A_poss{{{-190, -390, 0}, {0, -390, 0}, {190, -390, 0}}};
    std::array<engine::Vec3, 3> B_poss{{{-190, 180, 0}, {0, 180, 0}, {190, 180, 0}}};
    bool isCanClickRole = true;
    int selectedAIdx = -1;
    int att_type_b = 0;
    int departure_idx = 0;
    int victory_times = 0;
    int defeat_times = 0;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip_btn.Get(); }
    bool CanSkip() const override { return !won_ && BaseGamePanel::CanSkip(); }

private:
    engine::Node* TroopA(int kind) const;
    engine::Node* TroopB(int kind) const;
    void ShowCounters();
    void Win(bool closeFirst);

    bool won_ = false;
};
