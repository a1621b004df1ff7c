#pragma once

#include "cities/NX/AT_TwoKindRequest_NX.h"
#include "engine/content/FieldKinds.h"

// 柳叶镖 and 柳叶刀, three each (texts 1618 to 1620), at the giver's own offset.
class AT_IssueTask_YZGQJ_NX : public AT_TwoKindRequest_NX {
public:
    static void Describe(engine::Fields<AT_IssueTask_YZGQJ_NX>& f);
    AT_IssueTask_YZGQJ_NX();

protected:
    ChatOffset TriggerChatOffset() const override { return chatOffset; }
};
