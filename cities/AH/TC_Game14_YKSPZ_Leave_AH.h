#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// One tile of the stacked tiles: of a kind (0 to 2), pickable only while no
// tile lies on it (childNodes, emptied as those are picked).
class TC_Game14_YKSPZ_Leave_AH : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game14_YKSPZ_Leave_AH>& f);

    void InitLeave(int kind, int tileId, std::function<void()> tap);
    bool IsBeCover() const;
    // Picked: no more taps, the picture drops to dropDistance in 0.5 s.
    void ClickSuccess();
    void RemoveTargetNode(const TC_Game14_YKSPZ_Leave_AH* tile);
    void InitChildNodeList(const std::vector<engine::Handle<TC_Game14_YKSPZ_Leave_AH>>& list);
    void HideLeave();
    void ShowLeave();
    void SetTakesTaps(bool on);

    engine::Handle<engine::Image> leaveImg;
    engine::Handle<engine::Button> leaveBtn;
    std::vector<engine::Handle<TC_Game14_YKSPZ_Leave_AH>> childNodes;
    float dropDistance = -60;
    int id = 0;
    int index = 0;
    std::string leaveName;
};
