/*
 * Turns one tap on a clue area into ticked clues: the buttons are locked, each listed image starts
 * to fill, and its number leaves the panel's shared list. The panel checks after each number
 * whether the list is empty.
 */
#include "cities/JL/Game5_RZS_JL_Button.h"

#include <algorithm>

#include "cities/JL/Game5_RZS_JL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace tw = engine::tween;

void Game5_RZS_JL_Button::Describe(engine::Fields<Game5_RZS_JL_Button>& f) {
    using T = Game5_RZS_JL_Button;
    f.Field("includeImg", &T::includeImg);
    f.Field("allEvidenceImgs", &T::allEvidenceImgs);
    f.Field("game5_RZS_JL", &T::game5_RZS_JL);
    f.Method("ClickEvidence", &T::ClickEvidence);
}

void Game5_RZS_JL_Button::ChangeAllBtns(bool on) {
    for (auto& h : allEvidenceImgs)
        if (engine::Image* img = h.Get())
            if (auto* button = img->GetNode()->GetComponent<engine::Button>())
                button->SetInteractable(on);
}

void Game5_RZS_JL_Button::ClickEvidence() {
    ChangeAllBtns(false);
    Game5_RZS_JL* panel = game5_RZS_JL.Get();
    for (int i : includeImg) {
        engine::Image* clue = i >= 0 && i < static_cast<int>(allEvidenceImgs.size())
                                  ? allEvidenceImgs[static_cast<size_t>(i)].Get()
                                  : nullptr;
        // This stays off for good here: the later ChangeAllBtns(true) frees the buttons but not
        // the image's hit test.
        if (clue) clue->SetRaycastTarget(false);
        // Erasing a number that is already gone changes nothing, so two areas may share a clue. A
        // clue without an image is crossed off too.
        if (panel) std::erase(panel->containsNum, i);
        if (clue) {
            tw::KillTweens(clue);
            tw::FillTo(clue, 1, kFillSeconds).OnComplete(engine::Guard(this, [this] {
                ChangeAllBtns(true);
            }));
        }
        if (panel) panel->IsFinishFinding();
    }
}

QV_COMPONENT(Game5_RZS_JL_Button);
