/*
 * Runs a swapping puzzle with five figures. OnCreate records the home positions, wires the taps
 * and shuffles; Z_ClickPerson then selects one figure and swaps it with the next one tapped.
 * checkArray holds the place of each figure and has to change together with the positions on
 * screen, since Solved looks at the array alone.
 */
#include "cities/HZ/TC_Game4_5_SCBGL_HZ.h"

#include <utility>

#include "cities/HZ/AT_TaskBase_SCBGL_HZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void TC_Game4_5_SCBGL_HZ::Describe(engine::Fields<TC_Game4_5_SCBGL_HZ>& f) {
    using T = TC_Game4_5_SCBGL_HZ;
    f.Base<BaseGamePanel>();
    f.Field("aT_TaskBase_SCBGL_HZ", &T::aT_TaskBase_SCBGL_HZ);
    f.Field("fivePersonImgs", &T::fivePersonImgs);
}

void TC_Game4_5_SCBGL_HZ::Shuffle(Places& places, engine::RandomGenerator& rng) {
    for (int i = 0; i < kFigures; ++i)
        std::swap(places[static_cast<size_t>(rng.Int(kFigures))], places[static_cast<size_t>(i)]);
    // The reversal leaves figure 2 at home but moves the other four, so play cannot begin on a
    // finished board.
    if (Solved(places)) places = {4, 3, 2, 1, 0};
}

bool TC_Game4_5_SCBGL_HZ::Solved(const Places& places) {
    for (int i = 0; i < kFigures; ++i)
        if (places[static_cast<size_t>(i)] != i) return false;
    return true;
}

engine::Node* TC_Game4_5_SCBGL_HZ::Figure(int i) const {
    engine::Image* image = nodesteps::At(fivePersonImgs, i);
    return image ? image->GetNode() : nullptr;
}

void TC_Game4_5_SCBGL_HZ::OnCreate() {
    BaseGamePanel::OnCreate();
    for (int i = 0; i < kFigures; ++i) {
        engine::Node* figure = Figure(i);
        if (!figure) continue;
        // The homes must be read before RandomStart moves the figures, as every later placement is
        // taken from them.
        startPos[static_cast<size_t>(i)] = figure->Position();
        if (auto* b = figure->GetComponent<engine::Button>())
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { Z_ClickPerson(i); }));
    }
    RandomStart();
}

void TC_Game4_5_SCBGL_HZ::RandomStart() {
    Shuffle(checkArray, engine::Random::Generator());
    // Entry j is the place figure j stands on: with {2, 0, 1, 3, 4}, figure 0 goes to startPos[2].
    for (int j = 0; j < kFigures; ++j)
        if (engine::Node* figure = Figure(j))
            figure->SetPosition(startPos[static_cast<size_t>(checkArray[static_cast<size_t>(j)])]);
}

void TC_Game4_5_SCBGL_HZ::SetTaps(bool on) {
    for (const auto& h : fivePersonImgs)
        if (engine::Image* i = h.Get()) i->SetRaycastTarget(on);
}

void TC_Game4_5_SCBGL_HZ::Z_ClickPerson(int index) {
    engine::Node* tapped = Figure(index);
    if (!tapped) return;
    // A negative lastClickIndex means nothing is selected; the first tap only selects, and marks
    // the figure by scaling it to 0.8.
    if (lastClickIndex < 0) {
        lastClickIndex = index;
        tapped->SetLocalScale({0.8f, 0.8f, 1});
        return;
    }
    engine::Node* selected = Figure(lastClickIndex);
    const int a = lastClickIndex;
    lastClickIndex = -1;
    if (selected) selected->SetLocalScale({0.6f, 0.6f, 1});
    // Tapping the selected figure again just drops the selection.
    if (a == index || !selected) return;
    // Taps stay off during the move, because a tap then would read positions halfway and an array
    // not yet swapped.
    SetTaps(false);
    const engine::Vec3 from = selected->Position(), to = tapped->Position();
    engine::tween::MoveTo(tapped, from, 0.2f).SetTarget(tapped);
    // Both moves last 0.2 s, so the completion of one serves for the pair.
    engine::tween::MoveTo(selected, to, 0.2f)
        .SetTarget(selected)
        .OnComplete(engine::Guard(this, [this, a, index] {
            SetTaps(true);
            // Swapping entries 0 and 2 of {2, 1, 0, 3, 4} gives {0, 1, 2, 3, 4}, which is solved.
            std::swap(checkArray[static_cast<size_t>(a)], checkArray[static_cast<size_t>(index)]);
            if (!Solved(checkArray)) return;
            // Taps are not turned on again after this, so the solved order stays.
            SetTaps(false);
            panelsteps::ShowWin(-1, engine::Guard(this, [this] {
                if (AT_TaskBase_SCBGL_HZ* task = aT_TaskBase_SCBGL_HZ.Get())
                    if (AT_CollectElement* sou = task->finishElement.Get()) sou->Show();
            }));
        }));
}

QV_COMPONENT(TC_Game4_5_SCBGL_HZ);
