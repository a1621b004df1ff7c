#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/LevelTypes.h"
#include "level/tasks/AT_PanelGameTask.h"

namespace engine {
class Image;
}
class IElmement;

// The old house's story (its giver and box stand in the house panel): the
// giver stays hidden until the house's apparition has played (TriggerShow);
// its one item, the box, opens the ring lock until the lock is solved
// (isTCOver), and after that opens the box, which completes the task. From
// the completion to the taking of the souvenir the house cannot be closed,
// its close button hidden (a souvenir the bar refuses keeps it so).
class AT_IssueTask_YZ_YCL : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YZ_YCL>& f);

    static constexpr int kBoxItem = 0;

    AT_IssueTask_YZ_YCL();

    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;

    // The giver comes into view and takes taps; the house shakes.
    void TriggerShow();
    // The box's tap box (item 0), when the box is there.
    void SetBoxTaps(bool on);

    engine::Handle<engine::Node> photo;
    engine::Handle<engine::Node> tcPhoto;
    engine::Handle<engine::Node> bg;
    std::vector<engine::Handle<engine::Image>> canvasYes;
    std::vector<engine::Handle<engine::Image>> canvasNo;
    engine::SpritePtr boxSpr;
    engine::SpritePtr personSpr;
    bool isTCOver = false;  // the ring lock is solved
    // The box's tap, answered by the house: the lock opens while it is
    // unsolved, the box once it is solved.
    std::function<void(bool lockSolved)> onBoxTapped;

protected:
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }
};

// Steps the house's story shares.
namespace yzhouse {

// An element's picture: the image of a panel element's content, else the
// sprite renderer of a scene element's.
void SetPicture(IElmement* element, engine::SpritePtr sprite);

}  // namespace yzhouse
