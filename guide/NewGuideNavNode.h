#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"
#include "guide/NewGuideTypes.h"

// Marks a UI element or a scene object as a guide target. Targets register
// by name in one table for the whole run; a scene's targets come and go with
// their scene.
class NewGuideNavNode : public engine::Behaviour {
public:
    static void Describe(engine::Fields<NewGuideNavNode>& f);

    GuideNavNodeName guideName = GuideNavNodeName::None;
    NewGuideType guideType = NewGuideType::UiGuide;
    engine::Handle<engine::UiRect> targetRTran;
    engine::Vec2 guideAreaSize{};                    // world units, scene targets
    engine::Vec3 guideAreaOffset{};                  // world units, from the scene target
    engine::Color guideAreaGizmosColor{1, 0, 0, 1};  // authoring display only
    engine::Handle<engine::Node> targetTran;

    void OnCreate() override;
    void OnDestroy() override;

    // Registers under guideName when it is 1000 or above and still free.
    void AddNavNodInToDic();
    // Removes the entry under guideName, whichever node it holds.
    void RmNavNodeFromDic();
    void Init();
    void InitTouchGuid();

    // The first registration of a name wins.
    static void AddNavNodeInDic(GuideNavNodeName name, NewGuideNavNode* node);
    static NewGuideNavNode* GetNavNode(GuideNavNodeName name);
    static bool CheckNode(GuideNavNodeName name);
    // Empties the table (tests start from a clean run).
    static void ClearDic();
};
