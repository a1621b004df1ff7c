#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// A node of the line game: the ids of the lines that still touch it. The
// game removes ids as lines are drawn; a retry puts the starting list back.
class BJZT_Sup_BJ : public engine::Behaviour {
public:
    static void Describe(engine::Fields<BJZT_Sup_BJ>& f);

    // The starting list is taken when the node is first active, before any
    // line can be drawn.
    void OnCreate() override;
    // hadLines back to the starting list; a list that only lost ids differs
    // in length, so an untouched one is left as it is.
    void Init();

    std::vector<int> hadLines;
    std::vector<int> hadLinesValue;
};
