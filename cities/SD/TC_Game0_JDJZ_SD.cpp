/*
 * Runs a swap puzzle in which box i is home when its own index equals i. The first opening records
 * the home places in pos and shuffles; after that Z_ClickBox alternates between picking up and
 * swapping, with lastBox as the state between taps. Each swap ends in the win check, while
 * SkipGame goes straight to the win report.
 */
#include "cities/SD/TC_Game0_JDJZ_SD.h"

#include <algorithm>
#include <utility>

#include "cities/SD/AT_IssueTask_JDJZ_SD.h"
#include "cities/SD/AT_TaskBox_JDJZ_SD.h"
#include "cities/SD/SDSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "level/NodeSteps.h"

void TC_Game0_JDJZ_SD::Describe(engine::Fields<TC_Game0_JDJZ_SD>& f) {
    using T = TC_Game0_JDJZ_SD;
    f.Base<BaseGamePanel>();
    f.Field("box", &T::box);
    f.Field("kuang", &T::kuang);
    f.Field("skip", &T::skip);
    f.Field("aT_IssueTask_JDJZ_SD", &T::aT_IssueTask_JDJZ_SD);
}

AT_TaskBase* TC_Game0_JDJZ_SD::PanelTask() const {
    return aT_IssueTask_JDJZ_SD.Get();
}

void TC_Game0_JDJZ_SD::OpenGameWindow(std::function<void()> closeAction) {
    if (!isOne) {
        // Done once, so a reopened panel keeps the arrangement reached so far.
        isOne = true;
        for (const auto& h : box) {
            AT_TaskBox_JDJZ_SD* b = h.Get();
            if (!b) continue;
            engine::Handle<AT_TaskBox_JDJZ_SD> bh(b);
            b->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, bh] { Z_ClickBox(bh.Get()); })));
            // Recorded before Shuffle moves anything: pos is the table of home places that Shuffle
            // and SkipGame rely on.
            pos.push_back(b->GetNode()->LocalPosition());
        }
        Shuffle();
    }
    nodesteps::SetShown(skip, true);
    BaseGamePanel::OpenGameWindow(std::move(closeAction));
}

void TC_Game0_JDJZ_SD::Shuffle() {
    const int n = static_cast<int>(pos.size());
    index.clear();
    while (static_cast<int>(index.size()) < n) {
        const int a = engine::Random::Int(0, n);
        // Repeated draws are thrown away until every place has come up once. A draw of {2, 0, 1}
        // sends box 0 to place 2, box 1 to place 0 and box 2 to place 1.
        if (std::find(index.begin(), index.end(), a) == index.end()) index.push_back(a);
    }
    int i = 0;
    for (const auto& h : box) {
        AT_TaskBox_JDJZ_SD* b = h.Get();
        if (!b) continue;
        b->GetNode()->SetLocalPosition(pos[static_cast<size_t>(index[static_cast<size_t>(i)])]);
        b->index = index[static_cast<size_t>(i)];
        ++i;
    }
}

void TC_Game0_JDJZ_SD::Z_ClickBox(AT_TaskBox_JDJZ_SD* b) {
    if (!b) return;
    sdsteps::PlayClick();
    engine::Node* frame = kuang.Get();
    AT_TaskBox_JDJZ_SD* last = lastBox.Get();
    if (!last) {
        lastBox = b;
        if (frame) {
            frame->SetPosition(b->GetNode()->Position());
            frame->SetActive(true);
        }
        return;
    }
    nodesteps::SetShown(frame, false);
    lastBox = nullptr;
    // A second tap on the same box just puts it down.
    if (last == b) return;
    // The boxes' numbers follow the swap, while the panel's own list keeps the first draw. From 2,
    // 0, 1, swapping boxes 0 and 1 gives 0, 2, 1; swapping boxes 1 and 2 then wins.
    std::swap(last->index, b->index);
    const engine::Vec3 p = last->GetNode()->Position();
    last->GetNode()->SetPosition(b->GetNode()->Position());
    b->GetNode()->SetPosition(p);
    IsGemeOver();
}

void TC_Game0_JDJZ_SD::SetBoxes(bool on) {
    for (const auto& h : box)
        if (AT_TaskBox_JDJZ_SD* b = h.Get()) b->SetBoxState(on);
}

void TC_Game0_JDJZ_SD::IsGemeOver() {
    for (size_t i = 0; i < box.size(); ++i) {
        const AT_TaskBox_JDJZ_SD* b = box[i].Get();
        if (b && b->index != static_cast<int>(i)) return;
    }
    // Boxes go off before the pop-up, so no swap can follow the win.
    SetBoxes(false);
    sdsteps::ReportWin(*this, aT_IssueTask_JDJZ_SD.Get());
}

void TC_Game0_JDJZ_SD::SkipGame() {
    for (size_t i = 0; i < box.size() && i < pos.size(); ++i) {
        AT_TaskBox_JDJZ_SD* b = box[i].Get();
        if (!b) continue;
        // Only the nodes go home; the boxes' index numbers stay, as no win check follows.
        b->GetNode()->SetLocalPosition(pos[i]);
        b->SetBoxState(false);
    }
    sdsteps::ReportWin(*this, aT_IssueTask_JDJZ_SD.Get());
    HideSkip();
}

QV_COMPONENT(TC_Game0_JDJZ_SD);
