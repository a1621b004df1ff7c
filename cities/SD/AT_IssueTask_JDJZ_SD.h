#pragma once

#include <vector>

#include "cities/SD/AT_PanelOpenerTask_SD.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

class TC_Game0_JDJZ_SD;

// The box order: once accepted, the opener opens the panel whose shuffled
// boxes are swapped home.
class AT_IssueTask_JDJZ_SD : public AT_PanelOpenerTask_SD {
public:
    static void Describe(engine::Fields<AT_IssueTask_JDJZ_SD>& f);

    // The frame's, then the boxes untappable.
    void TaskEnd() override;

    engine::BoxCollider2D* OpenerBox() const override;
    BaseGamePanel* Panel() const override;

    engine::Handle<ElementContent> elementContent;
    std::vector<engine::Handle<ElementContent>> boxs;
    engine::Handle<TC_Game0_JDJZ_SD> tC_Game0_JDJZ_SD;
};
