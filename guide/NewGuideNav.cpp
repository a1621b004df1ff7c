/*
 * Keeps a cursor into a nav's list of steps: reads hand out the step under the cursor, advancing
 * stops at the last step, and Init rewinds to the first.
 */
#include "guide/NewGuideNav.h"

#include "engine/content/ComponentTypes.h"

void NewGuideNav::Describe(engine::Fields<NewGuideNav>& f) {
    using N = NewGuideNav;
    f.Field("navName", &N::navName);
    f.Field("navId", &N::navId);
    f.Field("isApplay", &N::isApplay);
    f.Field("inSertNavID", &N::inSertNavID);
    f.Field("deleteNavID", &N::deleteNavID);
    f.Field("navDataList", &N::navDataList);
}

const NewGuideNavData* NewGuideNav::GetNavData() const {
    if (nowDataIndex < 0 || static_cast<size_t>(nowDataIndex) >= navDataList.size()) return nullptr;
    return &navDataList[static_cast<size_t>(nowDataIndex)];
}

bool NewGuideNav::NextNavData() {
    // With 3 steps, index 2 gives 2 + 1 >= 3 and stays put; an empty list returns false too.
    if (static_cast<size_t>(nowDataIndex) + 1 >= navDataList.size()) return false;
    ++nowDataIndex;
    return true;
}

QV_COMPONENT(NewGuideNav);
