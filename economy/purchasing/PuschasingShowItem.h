#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// One good's picture on a purchasing row.
class PuschasingShowItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PuschasingShowItem>& f);

    // Shows the picture of the good with that absolute id.
    void ShowItem(int itemID);
    void HideItem();

    engine::Handle<engine::Image> _sourcesImg;
};
