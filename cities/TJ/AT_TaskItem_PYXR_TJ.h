#pragma once

#include <functional>
#include <vector>

#include "cities/TJ/NumberBubbles_TJ.h"
#include "cities/TJ/SpeakingItem_TJ.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// A figure of the counting show (the child, the mother): it speaks in the
// middle, and the mother answers the child's question with her three
// number bubbles in rounds 2 and 3.
class AT_TaskItem_PYXR_TJ : public SpeakingItem_TJ {
public:
    static void Describe(engine::Fields<AT_TaskItem_PYXR_TJ>& f);

    static constexpr engine::Vec3 kStartScale{0, 0, 0.006f};

    // The base chat start, then the bubbles at their start scale.
    void OnStart() override;
    void InitPaopaoNums(const std::vector<int>& numbers, int rightIndex,
                        std::function<void()> winAction, std::function<void()> failAction) {
        bubbles_.InitPaopaoNums(numbers, rightIndex, std::move(winAction), std::move(failAction));
    }
    void ClickPaoPao(int index) { bubbles_.ClickPaopao(index); }
    void ShowChoose() { bubbles_.Open(); }
    void CloseChoose() { bubbles_.Close(); }

    std::vector<engine::Handle<engine::Node>> paopao;
    std::vector<engine::Handle<engine::Text>> paopaoNums;
    std::vector<engine::Handle<engine::Button>> paopaoBtn;
    int rightID = -1;
    std::function<void()> winAc;
    std::function<void()> failAc;
    bool isShowingChoose = false;

private:
    NumberBubbles_TJ bubbles_{*this,           paopao,  paopaoBtn, paopaoNums,
                              isShowingChoose, rightID, winAc,     failAc};
};
