#pragma once

#include <vector>

#include "cities/QH/AT_IssueTask_Code_QH.h"
#include "engine/content/FieldKinds.h"

// The bubble code: once given, the hint bubble opens at once; its panel
// (3) takes 2, 2, 2. A time-out closes the bubble.
class AT_IssueTask_SMZY_QH : public AT_IssueTask_Code_QH {
public:
    static void Describe(engine::Fields<AT_IssueTask_SMZY_QH>& f);

    static constexpr int kPanel = 3;

    void TaskTimeOut() override;

protected:
    std::vector<int> RightRes() const override { return {2, 2, 2}; }
    int PanelID() const override { return kPanel; }
};
