#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "foundation/pools/PoolCaCheElement.h"
#include "level/LevelTypes.h"

class AT_CollectElement;
class AT_TaskBase;

// The reward bubble of a finished issued task: the giver's thank-you text,
// the task's name and the souvenir, which the player taps to collect.
//
// Template layout (a world-space UI object; this component on its root):
//   main                         UiGroup (one alpha for the whole bubble)
//     img_di                     Image: the background
//       img_jiantou              UiRect: the arrow
//       txt_content              Text: the thank-you line
//       Contain
//         txt_name               Text: the task's name
//         di
//           ATParent             where the souvenir element is held
class ATTaskRewardModel : public PoolCaCheElement {
public:
    static void Describe(engine::Fields<ATTaskRewardModel>& f);

    // The base return to the pool, then the bubble counts as closed.
    void InPool(float delayTime) override;

    // Opens the bubble for an issued task and its souvenir; ignored while
    // open. A tap on the souvenir then runs the task's own action first, then
    // callBack, then CollectItem.
    void OpenRewardPanel(AT_TaskBase* info, engine::Vec3 showPos, AT_CollectElement* element,
                         std::function<void()> callBack, ChatOffset offset);
    // Hides the souvenir, fades out in 0.2 s, then back to the pool.
    void CollectItem();
    // callBack when set, then CollectItem.
    void EndModel();

    // ---- fields, in declaration order -------------------------------------------
    ChatOffset chatOffset = ChatOffset::mid;
    engine::Handle<engine::UiRect> rect_Jiantou;
    engine::Handle<engine::Text> txt_des;
    engine::Handle<engine::Text> txt_Name;
    engine::Handle<engine::Node> trans_RewardParent;
    engine::Handle<engine::UiGroup> group;
    engine::Handle<AT_CollectElement> taskItem;
    engine::Vec3 chatPosOffset{0.81f, -0.13f, 0};
    std::function<void()> callBack;
    bool isOpen = false;
    engine::Sequence seq;

private:
    // The souvenir's tap, added behind the task's own action.
    void OnRewardTapped();
};
