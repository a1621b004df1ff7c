/*
 * Runs a colouring puzzle in which a tap floods a connected area with the chosen colour and the
 * parts must all end up alike within a number of chances. FillFrom copies the parts' colours and
 * neighbours into plain lists, lets Fill work on them and writes the changes back. It also sets
 * isCanReduce, by which CheckResult knows whether the tap changed anything and must be paid for. A
 * win is settled before the chance is taken, and running out of chances leads to the retry flow.
 */
#include "cities/HZ/TC_Game3_LP_HZ.h"

#include <string>

#include "cities/HZ/AT_IssueTask_LP_HZ.h"
#include "cities/HZ/HZSteps.h"
#include "cities/HZ/TC_PartsColorServices_LP_HZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Typewriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

using nodesteps::SetShown;

void TC_Game3_LP_HZ::Describe(engine::Fields<TC_Game3_LP_HZ>& f) {
    using T = TC_Game3_LP_HZ;
    f.Base<BaseGamePanel>();
    f.Field("images", &T::images);
    f.Field("colorButtonImgs", &T::colorButtonImgs);
    f.Field("colorButtonCheck", &T::colorButtonCheck);
    f.Field("hulu", &T::hulu);
    f.Field("tips", &T::tips);
    f.Field("zhezhao_Second", &T::zhezhao_Second);
    f.Field("body_Second", &T::body_Second);
    f.Field("chufaImg", &T::chufaImg);
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask_LP_HZ", &T::aT_IssueTask_LP_HZ);
    f.Method("OpenSecondTC", &T::OpenSecondTC);
    f.Method("OnClickSkipButton", &T::OnClickSkipButton);
}

// Floods from one part through neighbours of the same old colour. Colours {0, 0, 1, 0} with the
// parts joined in a row, filled from part 0 with 2, give {2, 2, 1, 0}: part 2 stops the flood and
// part 3 is not reached. False means nothing changed.
bool TC_Game3_LP_HZ::Fill(std::vector<int>& colours, const std::vector<std::vector<int>>& adjacent,
                          int part, int colour) {
    const int n = static_cast<int>(colours.size());
    // A part that already has the colour must be refused: the flood tells finished parts by their
    // colour differing from the old one, and here it would not.
    if (part < 0 || part >= n || colours[static_cast<size_t>(part)] == colour) return false;
    std::vector<bool> alreadySet(colours.size(), false);
    std::function<void(int)> set = [&](int p) {
        const size_t i = static_cast<size_t>(p);
        const int old = colours[i];
        // A part keeps its old colour until its neighbours are done, so this mark stops the
        // recursion from running back into it. Once recoloured it no longer matches, and the mark
        // can be lifted.
        alreadySet[i] = true;
        if (i < adjacent.size())
            for (int q : adjacent[i])
                if (q >= 0 && q < n && colours[static_cast<size_t>(q)] == old &&
                    !alreadySet[static_cast<size_t>(q)])
                    set(q);
        colours[i] = colour;
        alreadySet[i] = false;
    };
    set(part);
    return true;
}

// Counts only the unbroken run from the start: {2, 2, 1, 2} with colour 2 gives 2, not 3.
int TC_Game3_LP_HZ::SameFromFirst(const std::vector<int>& colours, int colour) {
    int same = 0;
    for (int c : colours) {
        if (c != colour) break;
        ++same;
    }
    return same;
}

AT_TaskBase* TC_Game3_LP_HZ::PanelTask() const {
    return aT_IssueTask_LP_HZ.Get();
}

// Without chances left there is nothing to skip, which also covers a task that timed out.
bool TC_Game3_LP_HZ::CanSkip() const {
    return TaskLive() && !isSuc && chanceCount > 0;
}

void TC_Game3_LP_HZ::OnCreate() {
    BaseGamePanel::OnCreate();
    tC_PartsColorServices_LP_HZs.clear();
    for (int i = 0; i < static_cast<int>(images.size()); ++i) {
        engine::Image* image = images[static_cast<size_t>(i)].Get();
        engine::Node* node = image ? image->GetNode() : nullptr;
        // An empty entry is added for a missing image, so that a part's index equals its image's
        // index and ClickPart finds the right one.
        tC_PartsColorServices_LP_HZs.emplace_back(
            node ? node->GetComponent<TC_PartsColorServices_LP_HZ>() : nullptr);
        if (auto* b = node ? node->GetComponent<engine::Button>() : nullptr)
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { ClickPart(i); }));
    }
    for (int i = 0; i < static_cast<int>(colorButtonImgs.size()); ++i) {
        engine::Image* image = colorButtonImgs[static_cast<size_t>(i)].Get();
        if (auto* b = image ? image->GetNode()->GetComponent<engine::Button>() : nullptr)
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { Z_ClickColorButton(i); }));
    }
    SetShown(skipButton, false);
}

int TC_Game3_LP_HZ::IndexOf(const TC_PartsColorServices_LP_HZ* part) const {
    for (size_t i = 0; i < tC_PartsColorServices_LP_HZs.size(); ++i)
        if (tC_PartsColorServices_LP_HZs[i].Get() == part) return static_cast<int>(i);
    return -1;
}

void TC_Game3_LP_HZ::ClickPart(int i) {
    if (chanceCount <= 0) return;
    if (TC_PartsColorServices_LP_HZ* part = nodesteps::At(tC_PartsColorServices_LP_HZs, i))
        part->SetColor(nowColorIndex);
    CheckResult();
}

// Works on copies of the whole board, so that the flood rule needs no nodes.
void TC_Game3_LP_HZ::FillFrom(TC_PartsColorServices_LP_HZ& part, int colour) {
    const size_t n = tC_PartsColorServices_LP_HZs.size();
    // A missing part keeps -1, which is neither a colour of the board nor the run's colour, so it
    // blocks the flood and is not painted.
    std::vector<int> colours(n, -1);
    std::vector<std::vector<int>> adjacent(n);
    for (size_t i = 0; i < n; ++i) {
        const TC_PartsColorServices_LP_HZ* p = tC_PartsColorServices_LP_HZs[i].Get();
        if (!p) continue;
        colours[i] = static_cast<int>(p->colorType);
        // A neighbour that is not in the list becomes -1 and is passed over by Fill.
        for (const auto& h : p->adjacentELe) adjacent[i].push_back(IndexOf(h.Get()));
    }
    const std::vector<int> before = colours;
    // A tap on a part that already has the colour gives false here, and so costs no chance.
    isCanReduce = Fill(colours, adjacent, IndexOf(&part), colour);
    for (size_t i = 0; i < n; ++i) {
        TC_PartsColorServices_LP_HZ* p = tC_PartsColorServices_LP_HZs[i].Get();
        // Only the parts the flood changed are written and painted again.
        if (!p || colours[i] == before[i]) continue;
        p->colorType = static_cast<ColorType>(colours[i]);
        p->Paint(colours[i]);
    }
}

void TC_Game3_LP_HZ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(CanSkip());
    // The tips and the taps are set up on the first opening only; later ones just renew the skip
    // offer.
    if (!isOnlyOne) return;
    isOnlyOne = false;
    ShowTips();
    SetTaps(true);
}

void TC_Game3_LP_HZ::ShowTips() {
    engine::Node* t = tips.Get();
    if (!t) return;
    // The tween ends later, when the node or its label may be gone, so the callbacks hold handles
    // and look them up again.
    engine::Handle<engine::Node> h(t);
    engine::tween::ScaleY(t, 0.8f, 0.3f).SetTarget(t).OnComplete([h] {
        engine::Node* node = h.Get();
        engine::Text* label = node ? node->GetComponentInChildren<engine::Text>() : nullptr;
        if (!label) return;
        engine::Handle<engine::Text> lh(label);
        engine::tween::Typewriter(
            [lh](const std::string& s) {
                if (engine::Text* l = lh.Get()) l->SetText(s);
            },
            nodesteps::Text(kTipsText), 1.0f)
            .SetTarget(label);
    });
}

void TC_Game3_LP_HZ::SetTaps(bool on) {
    for (const auto& h : images)
        if (engine::Image* i = h.Get()) i->SetRaycastTarget(on);
    for (const auto& h : colorButtonImgs)
        if (engine::Image* i = h.Get()) i->SetRaycastTarget(on);
}

// Opens the inner window. The trigger is switched off first, so it cannot be tapped again, and the
// parts and colour buttons take taps only when the window has grown to full size.
void TC_Game3_LP_HZ::OpenSecondTC() {
    if (engine::Image* c = chufaImg.Get()) c->SetRaycastTarget(false);
    SetShown(zhezhao_Second, true);
    engine::Node* body = body_Second.Get();
    if (!body) return;
    engine::tween::ScaleTo(body, 1.0f, 0.2f).SetTarget(body).OnComplete(engine::Guard(this, [this] {
        ShowTips();
        SetTaps(true);
    }));
}

void TC_Game3_LP_HZ::Z_ClickColorButton(int index) {
    nowColorIndex = index;
    // Touches only the chosen mark and those now shown; the others are already hidden.
    for (int i = 0; i < static_cast<int>(colorButtonCheck.size()); ++i)
        if (i == index || nodesteps::IsShown(colorButtonCheck[static_cast<size_t>(i)]))
            SetShown(colorButtonCheck, i, i == index);
}

void TC_Game3_LP_HZ::CheckResult() {
    if (!isCanReduce) return;
    std::vector<int> colours;
    for (const auto& h : tC_PartsColorServices_LP_HZs)
        colours.push_back(h ? static_cast<int>(h->colorType) : -1);
    // The tapped colour is the only one that can have completed the board, so the run is counted
    // for it alone.
    sameCount = SameFromFirst(colours, nowColorIndex);
    // The win comes before ReduceTimes because that reads isSuc: a last chance that completes the
    // board must not start the lose flow.
    if (sameCount == kParts)
        Won();
    else
        sameCount = 0;
    ReduceTimes();
}

void TC_Game3_LP_HZ::Won() {
    isSuc = true;
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            if (AT_IssueTask_LP_HZ* task = aT_IssueTask_LP_HZ.Get())
                                task->CompleteTask({0, 0, 0});
                        }));
}

void TC_Game3_LP_HZ::ReduceTimes() {
    --chanceCount;
    // The lowered count is the index of the mark to hide: going from 3 chances to 2 hides mark 2,
    // so the marks go from the last to the first.
    SetShown(hulu, chanceCount, false);
    // Tests for exactly zero, so the lose flow opens once, when the last chance goes.
    if (chanceCount != 0 || isSuc) return;
    HideSkip();
    ShowPanelLoseFlow(kReasonText, kAgainText, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { GameOver(); }));
}

void TC_Game3_LP_HZ::GameAgain() {
    ShowSkip();
    SetShown(hulu, true);
    sameCount = 0;
    chanceCount = kChances;
    // Clears the result of the last tap, so that no chance of the new try is charged for it.
    isCanReduce = false;
    // Goes through the button's own handler, so that the chosen colour and its check mark stay in
    // step.
    Z_ClickColorButton(0);
    ReSetPartsColor();
}

void TC_Game3_LP_HZ::GameOver() {
    // The panel closes first, then the task is failed.
    CloseWindow();
    if (AT_IssueTask_LP_HZ* task = aT_IssueTask_LP_HZ.Get()) task->TaskManualFail();
}

void TC_Game3_LP_HZ::ReSetPartsColor() {
    for (const auto& h : tC_PartsColorServices_LP_HZs)
        if (TC_PartsColorServices_LP_HZ* p = h.Get()) p->ReSetColor();
}

void TC_Game3_LP_HZ::OnTaskTimeOut() {
    // No tap counts any more; the open game closes.
    chanceCount = 0;
    HideSkip();
    if (IsOpen()) CloseWindow();
}

void TC_Game3_LP_HZ::SkipGame() {
    isSuc = true;
    HideSkip();
    SetTaps(false);
    // Paints the parts directly instead of through FillFrom, so no chance is spent and CheckResult
    // does not run; the win is called below.
    for (const auto& h : tC_PartsColorServices_LP_HZs)
        if (TC_PartsColorServices_LP_HZ* p = h.Get()) p->Paint(static_cast<int>(ColorType::green));
    Won();
}

QV_COMPONENT(TC_Game3_LP_HZ);
