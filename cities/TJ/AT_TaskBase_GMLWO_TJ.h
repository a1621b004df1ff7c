#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_TaskBase.h"

// The lucky dog (slot 8), a souvenir without a giver: one of two dogs stands
// in the scene each visit, the second one on about a quarter of the visits,
// and tapping it collects the slot's souvenir at once.
class AT_TaskBase_GMLWO_TJ : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_GMLWO_TJ>& f);

    static constexpr int kUsualDogMaxDraw = 74;  // draws 0..99; above this, dog 1

    // The slot's set-up on every visit: the draw of the dog.
    void InitGMLWO();
    // Dog `draw`'s showing (0..99): dog 0 up to 74, else dog 1.
    void ShowDogFor(int draw);
    void ClickDogs(engine::Node* dog);

    std::vector<engine::Handle<engine::Node>> dogs;  // 0 the usual dog, 1 the one with the souvenir
};
