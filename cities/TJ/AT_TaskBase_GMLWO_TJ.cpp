/*
 * Shows one of two dogs by a random draw and lets only the second hand over the slot's souvenir.
 * InitGMLWO draws, ShowDogFor sets the scene and arms the tap, and ClickDogs takes the task.
 */
#include "cities/TJ/AT_TaskBase_GMLWO_TJ.h"

#include "cities/TJ/TJSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "level/ElementContent.h"
#include "level/NodeSteps.h"

void AT_TaskBase_GMLWO_TJ::Describe(engine::Fields<AT_TaskBase_GMLWO_TJ>& f) {
    f.Base<AT_TaskBase>();
    f.Field("dogs", &AT_TaskBase_GMLWO_TJ::dogs);
}

void AT_TaskBase_GMLWO_TJ::InitGMLWO() {
    ShowDogFor(engine::Random::Int(0, 100));
}

void AT_TaskBase_GMLWO_TJ::ShowDogFor(int draw) {
    nodesteps::SetShown(dogs, false);
    if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->Hide();
    // 74 still gives dog 0; 75 gives dog 1.
    const int shown = draw <= kUsualDogMaxDraw ? 0 : 1;
    engine::Node* dog = nodesteps::At(dogs, shown);
    if (!dog) return;
    dog->SetActive(true);
    ElementContent* content = dog->GetComponentInChildren<ElementContent>();
    tjsteps::SetBox(content, true);
    // Dog 0, and dog 1 once the slot is finished, are shown but get no click action here.
    if (shown == 0 || !content || tjsteps::SlotFinished(achievementID)) return;
    engine::Handle<engine::Node> h(dog);
    content->SetL_ClickAction(
        engine::Action::From(engine::Guard(this, [this, h] { ClickDogs(h.Get()); })));
}

void AT_TaskBase_GMLWO_TJ::ClickDogs(engine::Node* dog) {
    if (!dog) return;
    // The souvenir takes the dog's place before TaskGot runs and the dog disappears.
    if (AT_CollectElement* souvenir = finishElement.Get())
        souvenir->GetNode()->SetPosition(dog->Position());
    TaskGot();
    dog->SetActive(false);
}

QV_COMPONENT(AT_TaskBase_GMLWO_TJ);
