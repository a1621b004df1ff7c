#pragma once

#include "cities/Macao/MacaoKindFindTask.h"
#include "engine/content/FieldKinds.h"

// Finds the ingredients of a dish, four kinds, counted per kind.
class At_03_Macao : public MacaoKindFindTask {
public:
    static void Describe(engine::Fields<At_03_Macao>& f);

    static constexpr int kFirstText = 2901;

    At_03_Macao() : MacaoKindFindTask(kFirstText, {"需要鸡", "土豆", "洋葱", "咖喱盐"}) {}
};
