#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "guide/NewGuideNavData.h"

// One guide sequence: its authored steps and the step it is at.
class NewGuideNav : public engine::Behaviour {
public:
    static void Describe(engine::Fields<NewGuideNav>& f);

    // Authoring data the runtime does not read: navName, isApplay,
    // inSertNavID, deleteNavID.
    std::string navName;
    int navId = -1;
    bool isApplay = false;
    int inSertNavID = -1;
    int deleteNavID = -1;
    std::vector<NewGuideNavData> navDataList;

    // The current step, or null past the list.
    const NewGuideNavData* GetNavData() const;
    // Moves to the next step when there is one.
    bool NextNavData();
    int GetNavaDataIndex() const { return nowDataIndex; }
    void Init() { nowDataIndex = 0; }

private:
    int nowDataIndex = 0;
};
