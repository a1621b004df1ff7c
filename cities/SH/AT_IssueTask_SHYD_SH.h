#pragma once

#include "cities/SH/AT_PanelIssueTask_SH.h"
#include "engine/content/FieldKinds.h"

// The giver of the bubble board (panel 3).
class AT_IssueTask_SHYD_SH : public AT_PanelIssueTask_SH {
public:
    static void Describe(engine::Fields<AT_IssueTask_SHYD_SH>& f);

    static constexpr int kGameID = 3;

    AT_IssueTask_SHYD_SH() : AT_PanelIssueTask_SH(kGameID) {}
};
