#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A plain item task; once its souvenir has been taken its giver says text
// 1303 as later visits load.
class SZ_AT08 : public AT_IssueTask {
public:
    static void Describe(engine::Fields<SZ_AT08>& f);

    static constexpr int kLaterLineID = 1303;

    // Read at load only: the flag set during a visit waits for the next.
    void InitTriggerChat();
};
