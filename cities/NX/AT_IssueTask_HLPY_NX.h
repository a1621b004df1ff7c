#pragma once

#include <string>

#include "cities/NX/AT_StagedFindTask_NX.h"
#include "engine/content/FieldKinds.h"

// The treasure maps: seven items in two stages of 2 and 5; after the first
// the giver says text 1603 and stays where it stands.
class AT_IssueTask_HLPY_NX : public AT_StagedFindTask_NX {
public:
    static void Describe(engine::Fields<AT_IssueTask_HLPY_NX>& f);

    static constexpr int kText = 1603;

    AT_IssueTask_HLPY_NX();

    const std::string& npcChat() const { return StageLine(0); }
};
