/*
 * Keeps the drawn path as a stack, clickPoints, with lastClickPoint as its top and useXians
 * holding the visible segments. ClickPoint turns a tap into a refusal, an Undo or a Draw; the last
 * two go through SetLinePos, which changes the flags of both dots and disTance together. A step
 * onto the end dot stops further taps and compares disTance with targetDistance, which leads to
 * GameSuc or GameFail. A successful skip ad reaches GameSuc without any path.
 */
#include "cities/GD/Game1_DWQJD_GD.h"

#include <utility>

#include "cities/GD/AT_Task01_DWQJD_GD.h"
#include "cities/GD/Game1_Point_DWQJD_GD.h"
#include "cities/GD/Game1_XianPool_DWQJD_GD.h"
#include "cities/GD/Game1_Xian_DWQJD_GD.h"
#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/startup/TipsMgr.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"

void Game1_DWQJD_GD::Describe(engine::Fields<Game1_DWQJD_GD>& f) {
    using T = Game1_DWQJD_GD;
    f.Base<BaseGamePanel>();
    f.Field("xPos", &T::xPos);
    f.Field("yPos", &T::yPos);
    f.Field("point", &T::point);
    f.Field("trans_PointParent", &T::trans_PointParent);
    f.Field("pool", &T::pool);
    f.Field("skipBtn", &T::skipBtn);
    f.Field("task", &T::task);
    f.Field("txt_DisTance", &T::txt_DisTance);
    f.Field("targetDistance", &T::targetDistance);
    f.Method("Z_BtnCLick_SkipGame", &T::Z_BtnCLick_SkipGame);
}

using Dot = Game1_Point_DWQJD_GD;

AT_TaskBase* Game1_DWQJD_GD::PanelTask() const {
    return task.Get();
}

void Game1_DWQJD_GD::OpenGameWindow(std::function<void()> closeAction) {
    isGameOpen = true;
    BaseGamePanel::OpenGameWindow(std::move(closeAction));
}

void Game1_DWQJD_GD::CloseWindow() {
    BaseGamePanel::CloseWindow();
    isGameOpen = false;
}

void Game1_DWQJD_GD::InitPanel() {
    if (CFGMananger* cfg = CFGMananger::Instance()) {
        std::vector<std::string> texts = cfg->GetDynamicTextFT(kFirstText, kFirstText + 2).texts;
        // Only non-empty configured texts replace the defaults in strs, so a missing one keeps its
        // built-in wording.
        for (size_t i = 0; i < texts.size() && i < strs.size(); ++i)
            if (!texts[i].empty()) strs[i] = texts[i];
    }
    Dot* model = point.Get();
    // Without a template ResetGame is not reached and isGameOver keeps its initial true.
    if (!model) {
        engine::Log::Error("Game1_DWQJD_GD: 没有设置点的模板");
        return;
    }
    engine::Node* parent = trans_PointParent.Get();
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            engine::Node* copy = engine::SceneFile::Clone(
                model->GetNode(), parent ? parent : model->GetNode()->Parent());
            Dot* dot = copy ? copy->GetComponent<Dot>() : nullptr;
            if (!dot) continue;
            copy->SetName("point_" + std::to_string(i) + "_" + std::to_string(j));
            // Column i and row j give X = 4i and Y = 3j, so the start dot (8, 12) is i = 2, j = 4
            // and the end dot (20, 6) is i = 5, j = 2. The position on screen comes from xPos and
            // yPos and has no effect on lengths.
            dot->SetPointPos(4 * i, 3 * j,
                             {static_cast<float>(xPos[i]), static_cast<float>(yPos[j])},
                             engine::Guard(this, [this](Dot* d) { ClickPoint(d); }));
            objList.emplace_back(dot);
        }
    }
    // Comes after the loops because ResetGame looks up the start dot in objList.
    ResetGame();
}

void Game1_DWQJD_GD::ResetGame() {
    // ResetPoint clears the flags but not the size, so the old end is shrunk here, before
    // lastClickPoint is replaced.
    if (Dot* end = lastClickPoint.Get()) end->Reduce();
    for (const auto& d : objList)
        if (Dot* dot = d.Get()) dot->ResetPoint();
    isGameOver = false;
    disTance = 0;
    FlashDisTanceShow();
    clickPoints.clear();
    Dot* start = GetPoint(kStartX, kStartY);
    lastClickPoint = start;
    // If the start dot is missing, lastClickPoint is null and ClickPoint ignores every tap.
    if (start) {
        start->Enlarge();
        clickPoints.emplace_back(start);
    }
    if (Game1_XianPool_DWQJD_GD* p = pool.Get())
        for (const auto& x : useXians) p->InPool(x.Get());
    useXians.clear();
}

int Game1_DWQJD_GD::CaculateDistance(const Dot& a, const Dot& b) {
    // Valid for neighbours only, which ClickPoint checks first. A diagonal step covers 4 across
    // and 3 up or down, and the 3-4-5 triangle makes its length 5.
    if (a.X == b.X) return 3;
    if (a.Y == b.Y) return 4;
    return 5;
}

namespace {

// The flags of the segment between a and b: P is the dot with the larger X
// (with equal X, the larger Y), Q the other.
struct Segment {
    bool aIsP;
    bool Dot::*pFlag;
    bool Dot::*qFlag;
};

Segment SegmentOf(const Dot& a, const Dot& b) {
    // Ordering the dots makes (a, b) and (b, a) give the same flags, so a segment counts as drawn
    // from either side. For (8, 12) and (12, 9), P is (12, 9) because its X is larger; its Y is
    // smaller, so P uses isLeftTop and Q uses isRightButtom.
    const bool aIsP = a.X > b.X || (a.X == b.X && a.Y > b.Y);
    const Dot& p = aIsP ? a : b;
    const Dot& q = aIsP ? b : a;
    if (p.X == q.X) return {aIsP, &Dot::isButtom, &Dot::isTop};
    if (p.Y > q.Y) return {aIsP, &Dot::isLeftButtom, &Dot::isRightTop};
    if (p.Y < q.Y) return {aIsP, &Dot::isLeftTop, &Dot::isRightButtom};
    return {aIsP, &Dot::isLeft, &Dot::isRight};
}

}  // namespace

bool Game1_DWQJD_GD::JudgeIsCanLine(const Dot& a, const Dot& b) {
    const Segment s = SegmentOf(a, b);
    const Dot& p = s.aIsP ? a : b;
    const Dot& q = s.aIsP ? b : a;
    return !(p.*s.pFlag) && !(q.*s.qFlag);
}

void Game1_DWQJD_GD::SetLinePos(Dot& a, Dot& b, bool isShow) {
    const Segment s = SegmentOf(a, b);
    Dot& p = s.aIsP ? a : b;
    Dot& q = s.aIsP ? b : a;
    p.*s.pFlag = isShow;
    q.*s.qFlag = isShow;
    // Rubbing out subtracts what drawing added: a diagonal counts +5, then -5.
    disTance += (isShow ? 1 : -1) * CaculateDistance(a, b);
    FlashDisTanceShow();
}

Dot* Game1_DWQJD_GD::GetPoint(int x, int y) const {
    for (const auto& d : objList)
        if (Dot* dot = d.Get(); dot && dot->IsChoosePoint(x, y)) return dot;
    return nullptr;
}

void Game1_DWQJD_GD::FlashDisTanceShow() {
    if (engine::Text* label = txt_DisTance.Get())
        label->SetText(strs[2] + std::to_string(disTance));
}

void Game1_DWQJD_GD::ClickPoint(Dot* d) {
    Dot* end = lastClickPoint.Get();
    // The current end has to be caught here, because isCanCLick also accepts a dot compared with
    // itself.
    if (isGameOver || !d || !end || d == end) return;
    if (!end->isCanCLick(*d)) {
        TipsMgr::Toast(strs[0], false);
        return;
    }
    const size_t n = clickPoints.size();
    // Must come before the drawn-already test: the segment back to the previous dot is drawn, so
    // that test would refuse the undo.
    if (n >= 2 && clickPoints[n - 2].Get() == d) {
        Undo(*end, *d);
        return;
    }
    if (!JudgeIsCanLine(*end, *d)) {
        TipsMgr::Toast(strs[1], false);
        return;
    }
    Draw(*end, *d);
    // The first arrival at the end dot decides the game, so a path cannot pass through it and go
    // on.
    if (!d->IsChoosePoint(kEndX, kEndY)) return;
    isGameOver = true;
    // The shortest way, two diagonals and one horizontal step, is 5 + 5 + 4 = 14, so the default
    // target of 46 needs a long detour.
    if (disTance == targetDistance) {
        GameSuc();
        return;
    }
    GameFail();
    // The task fails right here, without waiting for the pop-up's callback.
    if (AT_Task01_DWQJD_GD* t = task.Get()) t->TaskManualFail();
}

void Game1_DWQJD_GD::Undo(Dot& end, Dot& back) {
    // The dots come in the opposite order to the Draw that made this segment; SegmentOf sorts
    // them, so the same two flags are cleared.
    SetLinePos(end, back, false);
    if (!useXians.empty()) {
        if (Game1_XianPool_DWQJD_GD* p = pool.Get()) p->InPool(useXians.back().Get());
        useXians.pop_back();
    }
    end.Reduce();
    back.Enlarge();
    clickPoints.pop_back();
    lastClickPoint = &back;
}

void Game1_DWQJD_GD::Draw(Dot& end, Dot& to) {
    end.Reduce();
    SetLinePos(end, to, true);
    // Without a pool or a free segment the step still counts in flags and length; only the visible
    // line is missing.
    if (Game1_XianPool_DWQJD_GD* p = pool.Get())
        if (Game1_Xian_DWQJD_GD* seg = p->GetXian()) {
            seg->DrawLine(end, to);
            useXians.emplace_back(seg);
        }
    to.Enlarge();
    clickPoints.emplace_back(&to);
    lastClickPoint = &to;
}

void Game1_DWQJD_GD::GameSuc() {
    isGameOver = true;
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            AT_Task01_DWQJD_GD* t = task.Get();
                            if (t) t->CompleteTask({0, 0, 0});
                            CloseWindow();
                            if (t) t->CloseTcElement();
                        }));
}

void Game1_DWQJD_GD::GameFail() {
    isGameOver = true;
    ShowPanelFail(kLossText, TaskSlot(), engine::Guard(this, [this] {
                      HideSkip();
                      if (isGameOpen) CloseWindow();
                  }));
}

void Game1_DWQJD_GD::TaskTimeOutFail() {
    GameFail();
    // CloseWindow clears isGameOpen, so the pop-up's callback does not close the panel a second
    // time if it runs later.
    if (isGameOpen) CloseWindow();
}

void Game1_DWQJD_GD::Z_BtnCLick_SkipGame() {
    HideSkip();
    const bool started = TapSkipButton(
        *this, skipRules, SkipAdvID(), SkipButton(), [this] { return CanSkip(); },
        [this] { AdvCallBack(true); }, [this] { AdvCallBack(false); });
    // No ad ready: no answer will come, so the button comes back for another try.
    if (!started) ShowSkip();
}

void Game1_DWQJD_GD::AdvCallBack(bool isAdSuc) {
    if (!isAdSuc) {
        ShowSkip();
        return;
    }
    // The task may have ended while the ad was playing; the reward is then ignored.
    if (!TaskOver()) GameSuc();
}

QV_COMPONENT(Game1_DWQJD_GD);
