#pragma once

#include <functional>
#include <vector>

#include "cities/TJ/ChoiceBubbles_TJ.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The three number bubbles a parent of the counting show answers with: each
// round they take three numbers, the index of the right one and the two
// reactions; a press closes the set and runs the one it earned. The owner
// (the father's task, the mother's item) keeps the parts and the state as
// its own fields; this set is one of its members.
class NumberBubbles_TJ {
public:
    static constexpr engine::Vec3 kHidden{0, 0, 0.008f};
    static constexpr engine::Vec3 kShown{0.008f, 0.008f, 0.008f};

    NumberBubbles_TJ(const engine::Object& owner, std::vector<engine::Handle<engine::Node>>& paopao,
                     std::vector<engine::Handle<engine::Button>>& paopaoBtn,
                     std::vector<engine::Handle<engine::Text>>& paopaoNums, bool& showing,
                     int& rightID, std::function<void()>& winAc, std::function<void()>& failAc);

    // The round's numbers on the bubbles, the right index and the reactions.
    void InitPaopaoNums(const std::vector<int>& numbers, int rightIndex,
                        std::function<void()> winAction, std::function<void()> failAction);
    void ClickPaopao(int index);
    void Open() { set_.Open(); }
    void Close() { set_.Close(); }
    void SetAll(engine::Vec3 scale) { set_.SetAll(scale); }

private:
    void SetButtons(bool on);

    const engine::Object& owner_;
    std::vector<engine::Handle<engine::Button>>& buttons_;
    std::vector<engine::Handle<engine::Text>>& nums_;
    int& rightID_;
    std::function<void()>& winAc_;
    std::function<void()>& failAc_;
    ChoiceBubbles_TJ set_;
};
