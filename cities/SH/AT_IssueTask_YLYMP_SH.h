#pragma once

#include "cities/SH/AT_PanelIssueTask_SH.h"
#include "engine/content/FieldKinds.h"

// The giver of the six dials (panel 0).
class AT_IssueTask_YLYMP_SH : public AT_PanelIssueTask_SH {
public:
    static void Describe(engine::Fields<AT_IssueTask_YLYMP_SH>& f);

    static constexpr int kGameID = 0;

    AT_IssueTask_YLYMP_SH() : AT_PanelIssueTask_SH(kGameID) {}
};
