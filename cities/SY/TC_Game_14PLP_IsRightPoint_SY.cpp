/*
 * Shows one of two child nodes, looked up by name on creation, and stores the verdict in
 * isAnswerRight, which the puzzle panel reads back to detect the win.
 */
#include "cities/SY/TC_Game_14PLP_IsRightPoint_SY.h"

#include "engine/content/ComponentTypes.h"

void TC_Game_14PLP_IsRightPoint_SY::Describe(engine::Fields<TC_Game_14PLP_IsRightPoint_SY>& f) {
    f.Field("isAnswerRight", &TC_Game_14PLP_IsRightPoint_SY::isAnswerRight);
}

void TC_Game_14PLP_IsRightPoint_SY::OnCreate() {
    Right = GetNode()->Find("Right");
    Mistake = GetNode()->Find("Mistake");
}

void TC_Game_14PLP_IsRightPoint_SY::Show(bool isRight) {
    isAnswerRight = isRight;
    if (engine::Node* n = Right.Get()) n->SetActive(isRight);
    if (engine::Node* n = Mistake.Get()) n->SetActive(!isRight);
}

QV_COMPONENT(TC_Game_14PLP_IsRightPoint_SY);
