/*
 * Runs the keypad from opening to souvenir. A tap goes to ClickButton, which shows and stores the
 * key, then to IsRight, which judges that one key. nowPos and result grow together and outlive a
 * closing. The keys are shut off before a result pop-up, and GameAgain turns them back on. The
 * ninth right key and the skip both end in CloseWindow followed by Solved, which hands over to the
 * task.
 */
#include "cities/HB/Game0_SC_HB.h"

#include <utility>

#include "cities/HB/AT_TaskBase_SC_HB.h"
#include "cities/HB/Game6_FGJX_HB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/ui/Button.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSkip.h"
#include "level/minigames/PanelSteps.h"

void Game0_SC_HB::Describe(engine::Fields<Game0_SC_HB>& f) {
    using T = Game0_SC_HB;
    f.Field("obj_Main", &T::obj_Main);
    f.Field("obj_Zhezhao", &T::obj_Zhezhao);
    f.Field("obj_Close", &T::obj_Close);
    f.Field("allBtn", &T::allBtn);
    f.Field("numbers", &T::numbers);
    f.Field("numSprites", &T::numSprites);
    f.Field("nd", &T::nd);
    f.Field("skipButton", &T::skipButton);
    f.Field("tips", &T::tips);
    f.Field("game6_FGJX_HB", &T::game6_FGJX_HB);
    f.Field("aT_TaskBase_SC_HB", &T::aT_TaskBase_SC_HB);
    f.Method("CloseWindow", &T::CloseWindow);
    f.Method("OnClickSkipButton", &T::OnClickSkipButton);
}

using nodesteps::SetShown;

void Game0_SC_HB::OnCreate() {
    shell_.Hide();
    SetShown(obj_Close, false);
    SetShown(skipButton, false);
    SetShown(tips, false);
    for (int i = 0; i < static_cast<int>(allBtn.size()); ++i) {
        engine::Image* key = allBtn[static_cast<size_t>(i)].Get();
        auto* b = key ? key->GetNode()->GetComponent<engine::Button>() : nullptr;
        if (b) b->Clicked().Add(engine::Guard(this, [this, i] { ClickButton(i); }));
    }
}

int Game0_SC_HB::Slot() const {
    const AT_TaskBase_SC_HB* task = aT_TaskBase_SC_HB.Get();
    return task ? task->achievementID : AT_TaskBase_SC_HB::kSlot;
}

// keysOn_ is false from a wrong or last key on, so no skip is granted while the result pop-up is
// up.
bool Game0_SC_HB::CanSkip() const {
    const AT_TaskBase_SC_HB* task = aT_TaskBase_SC_HB.Get();
    return IsOpen() && keysOn_ && !isCompleted && task && !task->IsTaskOver();
}

void Game0_SC_HB::OpenWindow(std::function<void()> action) {
    if (IsOpen()) return;
    SetShown(obj_Close, false);
    closeAc = std::move(action);
    // Done before the opening tween, so that the hotel is out of reach during it; CloseWindow
    // calls OpenTrigger only after its own tween.
    if (Game6_FGJX_HB* hotel = game6_FGJX_HB.Get()) hotel->CloseTrigger();
    shell_.Open({kOpenSeconds, engine::Ease::OutBack}, [this] {
        SetShown(obj_Close, true);
        SetShown(skipButton, CanSkip());
        SetShown(tips, !isCompleted);
    });
}

void Game0_SC_HB::CloseWindow() {
    if (!IsOpen()) return;
    SetShown(obj_Close, false);
    SetShown(tips, false);
    SetShown(skipButton, false);
    shell_.Close({kCloseSeconds, engine::Ease::InBack}, [this] {
        if (closeAc) {
            // The copy stays alive while it runs, even if the action opens the window again and so
            // replaces closeAc.
            auto ac = closeAc;
            ac();
        }
        if (Game6_FGJX_HB* hotel = game6_FGJX_HB.Get()) hotel->OpenTrigger();
    });
}

void Game0_SC_HB::SetKeys(bool on) {
    keysOn_ = on;
    for (auto& h : allBtn)
        if (engine::Image* key = h.Get()) key->SetRaycastTarget(on);
}

// Sets the picture only; the callers show the place themselves. A key without a sprite changes
// nothing.
void Game0_SC_HB::ShowKey(int place, int key) {
    engine::Image* shown = nodesteps::At(numbers, place);
    if (!shown || key < 0 || key >= static_cast<int>(numSprites.size())) return;
    shown->SetSprite(numSprites[static_cast<size_t>(key)]);
    shown->SetNativeSize();
}

void Game0_SC_HB::ClickButton(int index) {
    if (!IsOpen() || !keysOn_ || isCompleted || nowPos >= static_cast<int>(theAnswer.size()))
        return;
    ShowKey(nowPos, index);
    SetShown(nodesteps::At(numbers, nowPos), true);
    result.push_back(index);
    // Advanced before the check, because IsRight compares nowPos with the answer's length: the
    // ninth key is judged at index 8 with nowPos at 9.
    nowPos += 1;
    IsRight(nowPos - 1);
}

// Judges the key at `index` alone, as the earlier ones have passed already. After 3, 10 a 4 loses
// at once: index 2 wants 1.
void Game0_SC_HB::IsRight(int index) {
    if (index < 0 || index >= static_cast<int>(result.size())) return;
    if (result[static_cast<size_t>(index)] != theAnswer[static_cast<size_t>(index)]) {
        CloseButton();
        ShowPanelLoseFlow(kWrongText, kAgainText, Slot(),
                          engine::Guard(this, [this] { GameAgain(); }), engine::Guard(this, [this] {
                              // Giving up does not reset the entry: result and nowPos stay as they
                              // are and the keys stay off.
                              AT_TaskBase_SC_HB* task = aT_TaskBase_SC_HB.Get();
                              if (task) task->isTriggerTask = false;
                              CloseWindow();
                              if (task) task->TaskManualFail();
                          }));
        return;
    }
    if (nowPos != static_cast<int>(theAnswer.size())) return;
    CloseButton();
    panelsteps::ShowWin(Slot(), engine::Guard(this, [this] {
                            CloseWindow();
                            Solved();
                        }));
}

void Game0_SC_HB::Solved() {
    // For a played win this is the first time it is set; after a skip it is true already.
    isCompleted = true;
    SetShown(tips, false);
    if (engine::Image* opener = nd.Get()) opener->SetRaycastTarget(false);
    if (AT_TaskBase_SC_HB* task = aT_TaskBase_SC_HB.Get()) {
        task->isTriggerTask = false;
        task->ShowSouvenir();
    }
}

void Game0_SC_HB::GameAgain() {
    AT_TaskBase_SC_HB* task = aT_TaskBase_SC_HB.Get();
    if (!task || task->IsTaskOver()) return;
    task->isTriggerTask = true;
    // Place 0 is not hidden like the others but goes back to the picture of key 0. After 3, 10, 4
    // it shows key 0, and places 1 and 2 vanish.
    ShowKey(0, 0);
    for (int i = 1; i < static_cast<int>(numbers.size()); ++i) SetShown(numbers, i, false);
    nowPos = 0;
    // Must go together with nowPos: ClickButton appends, so leftover keys would be judged instead
    // of the new ones.
    result.clear();
    OpenAllButton();
}

void Game0_SC_HB::OnClickSkipButton() {
    TapSkipButton(
        *this, SkipRules{}, panelsteps::SkipAdvID(Slot()), skipButton.Get(),
        [this] { return CanSkip(); }, [this] { SkipGame(); });
}

void Game0_SC_HB::SkipGame() {
    CloseButton();
    SetShown(skipButton, false);
    if (AT_TaskBase_SC_HB* task = aT_TaskBase_SC_HB.Get()) task->isTriggerTask = false;
    // Writes the whole answer over whatever was entered. result and nowPos can stay behind, since
    // the keys are off and isCompleted stops ClickButton.
    for (int i = 0; i < static_cast<int>(theAnswer.size()); ++i) {
        ShowKey(i, theAnswer[static_cast<size_t>(i)]);
        SetShown(nodesteps::At(numbers, i), true);
    }
    // Set before the delay, so that CanSkip and the task's opener refuse from now on. If the
    // window is closed by hand within the 1.5 s, CloseWindow returns at once and Solved still
    // shows the souvenir.
    isCompleted = true;
    PXUtils::TimeTween(kSkipCloseDelay, {},
                       engine::Guard(this,
                                     [this] {
                                         CloseWindow();
                                         Solved();
                                     }))
        .SetTarget(this);
}

QV_COMPONENT(Game0_SC_HB);
