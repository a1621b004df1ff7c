#pragma once

#include "cities/SD/AT_PanelOpenerTask_SD.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

class TC_Game2_YYHS_SD;

// The grid maze: once accepted, the opener opens the maze; its win closes
// the panel and shows `yuhe` in the scene.
class AT_IssueTask_YYHS_SD : public AT_PanelOpenerTask_SD {
public:
    static void Describe(engine::Fields<AT_IssueTask_YYHS_SD>& f);

    void CompleteTask(engine::Vec3 position) override;

    engine::BoxCollider2D* OpenerBox() const override;
    BaseGamePanel* Panel() const override;

    engine::Handle<ElementContent> elementContent;
    engine::Handle<engine::Node> yuhe;
    engine::Handle<TC_Game2_YYHS_SD> tC_Game2_YYHS_SD;
};
