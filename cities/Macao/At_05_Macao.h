#pragma once

#include "cities/Macao/MacaoKindFindTask.h"
#include "engine/content/FieldKinds.h"

// Finds dragon heads and tails, two kinds, counted per kind.
class At_05_Macao : public MacaoKindFindTask {
public:
    static void Describe(engine::Fields<At_05_Macao>& f);

    static constexpr int kFirstText = 2905;

    At_05_Macao() : MacaoKindFindTask(kFirstText, {"龙头", "龙尾"}) {}
};
