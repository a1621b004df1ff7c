#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/UiSkeletonPlayer.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class AT_Task5_JYZJ_Ani_XA;
class AT_Task5_JYZJ_QiPao_XA;
class BaseGamePanel;

// The martial-arts duel (slot 5), played under panel 4: four opponents step
// up in turn, each announcing its skill; the player answers with one of
// three skills (right: 1, 2, 0, 1). A right answer fells the opponent, a
// wrong one loses (retry from the first opponent, or give up). From the
// last right answer to the taking of the souvenir the panel stays open.
class AT_Task5_JYZJ_XA : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task5_JYZJ_XA>& f);

    static constexpr int kFighters = 4;
    static constexpr int kAnswers = 3;
    static constexpr int kAnswerFirstText = 2808;
    static constexpr int kSkillFirstText = 2811;
    static constexpr int kFailChatText = 2815;
    static constexpr int kAgainText = 2816;
    static constexpr int kFailText = 2817;
    static constexpr float kStartDelay = 3;
    static constexpr float kBlowSeconds = 2;
    static constexpr int kGameID = 4;

    void TriggerTask() override;
    // The framework's giver tap; an accepted one leaves the giver untappable
    // until the duel ends.
    void ClickTriggerEle() override;

    void ResetGame();
    void StartFight();
    void OnClickQiPao(int index);
    void GameFail();
    void Z_OpenWindow();

    std::vector<engine::Handle<AT_Task5_JYZJ_QiPao_XA>> qipao;
    engine::Handle<BaseGamePanel> tc;
    engine::Handle<engine::UiSkeletonPlayer> ani;
    engine::Handle<engine::Node> chatPos;
    std::vector<std::string> qiPaoSkillName{"以柔克刚", "以快打慢", "以静制动"};
    std::vector<std::string> skillName{"看我的慢拳！", "看我连环快攻！", "吃我一记重拳！",
                                       "看我的太极！"};
    std::string failChat = "你还差得远呢！";
    std::array<int, kFighters> rightSkillIndex{1, 2, 0, 1};
    int nowTurn = 0;
    std::vector<engine::Handle<AT_Task5_JYZJ_Ani_XA>> fighter;
    engine::Handle<engine::Node> trans_FighterPos;
    bool isCanClickQiPao = false;

    // Set by the duel's panel: whether it may close.
    std::function<void(bool)> setCanClose;

private:
    void CanClose(bool can);
    void SetGiverTaps(bool on);
    void Blow(bool right);
};
