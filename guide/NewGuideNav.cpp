#include "guide/NewGuideNav.h"

#include "engine/content/ComponentTypes.h"

const NewGuideNavData* NewGuideNav::GetNavData() const {
    if (nowDataIndex < 0 || static_cast<size_t>(nowDataIndex) >= navDataList.size()) return nullptr;
    return &navDataList[static_cast<size_t>(nowDataIndex)];
}

bool NewGuideNav::NextNavData() {
    if (static_cast<size_t>(nowDataIndex) + 1 >= navDataList.size()) return false;
    ++nowDataIndex;
    return true;
}

QV_COMPONENT(NewGuideNav);
