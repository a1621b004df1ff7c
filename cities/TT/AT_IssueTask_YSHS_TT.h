#pragma once

#include "cities/TT/ChatElement_TT.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The hen and the door, a plain find task around them. From the start of
// the visit, given or not: the hen speaks at every tap, and the first tap
// makes her step off the egg she sat on (item 2, hidden until then); the
// door opens at its first tap and stays open.
class AT_IssueTask_YSHS_TT : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YSHS_TT>& f);

    static constexpr int kHiddenItem = 2;
    static constexpr engine::Vec3 kHenMovedTo{3.5f, 2.58f, 0};  // local

    void OnStart() override;

    void ClickChicken();
    void ClickButton();

    engine::Handle<ChatElement_TT> chicken;
    engine::Handle<::ElementContent> button;  // its first child is the open door
    bool isShow = false;                      // the hen has moved
};
