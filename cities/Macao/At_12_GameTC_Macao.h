#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Image;
}
class AT_IssueTask;

// The family tree (gameID 12): its places (_familyClickItems, list index =
// place) show the persons dealt in shuffled order with person 0 moved to
// the last place; a tap selects a portrait, a tap on another swaps the two.
// As soon as the persons by place read as one of the accepted orders the
// task completes and the panel closes. It cannot be lost.
class At_12_GameTC_Macao : public BaseGamePanel {
public:
    static void Describe(engine::Fields<At_12_GameTC_Macao>& f);

    static constexpr float kSwapSeconds = 0.3f;

    void InitPanel() override;

    // The deal: 0..n-1 shuffled, then person 0 swapped to the last place.
    static std::vector<int> Deal(int places);
    void OnClick(int index);
    void ExChange(int a, int b);
    std::string GetResultStr() const;
    bool CheckResult() const;
    void OverGame(bool win);

    std::vector<engine::SpritePtr> _img_Heads;
    std::vector<engine::Handle<engine::Node>> _familyClickItems;
    std::vector<engine::Handle<engine::Image>> _heads;
    std::vector<std::string> _currectStr;
    std::vector<int> _saveIds;  // person at each place
    engine::Handle<AT_IssueTask> _task;
    int _cacheIndexID = -1;
    bool _isCanChange = true;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    void SetItem(int place);
    void Grow(int place, bool selected);
};
