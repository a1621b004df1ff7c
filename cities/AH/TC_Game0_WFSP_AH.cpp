#include "cities/AH/TC_Game0_WFSP_AH.h"

#include "cities/AH/AT_IssueTask_WFSP_AH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/popups/GameAgainTC.h"

namespace {

const engine::Color kRight{0.35f, 0.8f, 0.35f, 1};
const engine::Color kWrong{0.9f, 0.3f, 0.3f, 1};

}  // namespace

void TC_Game0_WFSP_AH::Describe(engine::Fields<TC_Game0_WFSP_AH>& f) {
    using T = TC_Game0_WFSP_AH;
    f.Base<BaseGamePanel>();
    f.Field("task", &T::task);
    f.Field("skip", &T::skip);
    f.Field("group", &T::group);
    f.Field("txt_Infos", &T::txt_Infos);
    f.Field("img_Infos", &T::img_Infos);
    f.Method("Z_BtnClick_Skip", &T::Z_BtnClick_Skip);
}

TC_Game0_WFSP_AH::TC_Game0_WFSP_AH()
    : turns{{{"1.宣纸制作的步骤是？", "A.选料，蒸煮，晾晒，漂白，捞纸，晾晒",
              "B.选料，晾晒，蒸煮，捞纸，漂白，晾晒", "C.选料，晾晒，蒸煮，漂白，捞纸，晾晒",
              "D.晾晒，选料，蒸煮，漂白，捞纸，晾晒"},
             {"2.制作宣笔最好的毛是什么？", "A.鼠毛", "B.兔毛", "C.羊毛", "D.狼毛"},
             {"3.徽墨杵捣这个步骤需要敲打多少次？", "A.100", "B.200", "C.300", "D.400"},
             {"4.歙砚的产地是哪里？", "A.甘肃", "B.广东", "C.黄河", "D.安徽"}}} {
    defaultSlot = 0;
}

AT_TaskBase* TC_Game0_WFSP_AH::PanelTask() const {
    return task.Get();
}

void TC_Game0_WFSP_AH::OnCreate() {
    BaseGamePanel::OnCreate();
    nodesteps::BindPresses(img_Infos, this, [this](int i) { Z_OnCLick(i); });
}

void TC_Game0_WFSP_AH::InitPanel() {
    for (int q = 0; q < 4; ++q)
        for (int k = 0; k < 5; ++k) {
            std::string& line = turns[static_cast<size_t>(q)][static_cast<size_t>(k)];
            line = nodesteps::TextOr(kFirstText + 5 * q + k, line);
        }
    ResetGame();
}

bool TC_Game0_WFSP_AH::IsRight(int turnIndex, int index) const {
    auto it = rightDic.find(turnIndex);
    return it != rightDic.end() && it->second == index;
}

void TC_Game0_WFSP_AH::SetGroupInput(bool on) {
    if (engine::UiGroup* g = group.Get()) g->SetInteractable(on);
}

void TC_Game0_WFSP_AH::FadeTo(float alpha, std::function<void()> then) {
    fade_.Kill();
    if (engine::UiGroup* g = group.Get())
        fade_ = engine::tween::FadeGroup(g, alpha, kFadeSeconds).OnComplete(std::move(then));
    else
        then();
}

void TC_Game0_WFSP_AH::ResetGame() {
    SetGroupInput(false);
    if (engine::UiGroup* g = group.Get()) g->SetAlpha(0);
    turn = 0;
    InitText();
    FadeTo(1, engine::Guard(this, [this] {
               SetGroupInput(true);
               ShowSkip();
           }));
}

void TC_Game0_WFSP_AH::InitText() {
    const std::vector<std::string>& q = turns[static_cast<size_t>(turn)];
    for (size_t i = 0; i < txt_Infos.size(); ++i)
        if (engine::Text* t = txt_Infos[i].Get()) t->SetText(i < q.size() ? q[i] : std::string());
    for (auto& h : img_Infos)
        if (engine::Image* img = h.Get()) img->SetColor(PXUtils::alpha1Color);
}

void TC_Game0_WFSP_AH::Z_OnCLick(int index) {
    // The block takes no answer between questions, nor once the task ended.
    engine::UiGroup* g = group.Get();
    if ((g && !g->Interactable()) || TaskOver()) return;
    SetGroupInput(false);
    const bool right = IsRight(turn, index);
    if (engine::Image* img = nodesteps::At(img_Infos, index))
        img->SetColor(right ? kRight : kWrong);
    if (!right) {
        GameFail();
        return;
    }
    if (turn >= 3) {
        GameSuc();
        return;
    }
    FadeTo(0, engine::Guard(this, [this] {
               turn += 1;
               InitText();
               FadeTo(1, engine::Guard(this, [this] { SetGroupInput(true); }));
           }));
}

void TC_Game0_WFSP_AH::GameSuc() {
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            CompletePanelTask();
                        }));
}

void TC_Game0_WFSP_AH::GameFail() {
    HideSkip();
    const int slot = TaskSlot();
    auto retry = engine::Guard(this, [this] { ResetGame(); });
    auto giveUp = engine::Guard(this, [this] {
        CloseWindow();
        FailPanelTask();
    });
    // The failure pop-up leaves the countdown running (-1); the question pauses it.
    ShowPanelFail(kFailText, -1, [slot, retry, giveUp] {
        LevelCommonEffectMgr* effects = LevelCommonEffectMgr::Instance();
        GameAgainTC* again = effects ? effects->GetGameAgainTC_YJTc() : nullptr;
        if (again)
            again->OpenWindow(retry, giveUp, kAgainText, slot);
        else
            giveUp();
    });
}

void TC_Game0_WFSP_AH::SkipGame() {
    SetGroupInput(false);
    fade_.Kill();
    GameSuc();
}

QV_COMPONENT(TC_Game0_WFSP_AH);
