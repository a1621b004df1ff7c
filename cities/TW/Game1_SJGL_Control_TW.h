#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Task1_SJGL_TW;
class Game1_SJGL_Item_TW;

// Panel 1, the five dials: each tap steps a dial to its next picture; all
// five at state 3 complete the task at once, with no pop-up. The dials
// answer only while the task runs (armed at its grant, stopped at its end).
// No timer, no loss, no skip; from the win until the souvenir is taken the
// panel cannot be closed (the task locks it).
class Game1_SJGL_Control_TW : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game1_SJGL_Control_TW>& f);

    struct ItemType {
        static void Describe(engine::Fields<ItemType>& f);
        std::vector<engine::SpritePtr> sps;
    };

    static constexpr int kDials = 5;

    Game1_SJGL_Control_TW();

    // The first states: each drawn from [0, states); dial 4 never starts at
    // the solution (moved to solution - 1, or 1); all solved once slot 1's
    // souvenir was taken. `draw(n)` gives [0, n).
    template <class Draw>
    static std::vector<int> DrawStates(int states, int right, bool solved, Draw&& draw) {
        std::vector<int> out;
        for (int i = 0; i < kDials; ++i) out.push_back(draw(states));
        if (out[kDials - 1] == right) out[kDials - 1] = right - 1 < 0 ? 1 : right - 1;
        if (solved) out.assign(kDials, right);
        return out;
    }

    void InitPanel() override;
    void InitReult();
    void InitItem();
    // Rebuilds the dials with their buttons usable or not.
    void SetItemClickState(bool f);
    void ClickItem(int index);
    // The number of states: the pictures of the first dial.
    int States() const;
    // The task's grant: the dials answer; the time-out stops them.
    void OnTaskArmed(AT_TaskBase& task) override;
    void OnTaskTimeOut() override;
    void AttachTask(AT_TaskBase& task) override;

    std::vector<engine::Handle<Game1_SJGL_Item_TW>> item;
    std::vector<ItemType> type;
    std::vector<int> result;
    int resultRightNum = 3;
    bool isGameOver = true;
    engine::Handle<AT_Task1_SJGL_TW> task;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    // The states drawn once, at the first opening or the grant, which ever
    // comes first.
    void EnsureDrawn();
    // Dial i's own picture count (a shorter list wraps at its own end).
    int StatesOf(int i) const;
    engine::SpritePtr PictureOf(int i, int state) const;

    bool clickable_ = false;
};
