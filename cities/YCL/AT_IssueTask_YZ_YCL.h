#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/LevelTypes.h"
#include "level/tasks/AT_IssueTask.h"

namespace engine {
class Image;
}
class IElmement;
class TC_Game2_YZ_YCL;

// The old house's story (its giver and box stand in the house panel): the
// giver stays hidden until the house's apparition has played (TriggerShow);
// its one item, the box, opens the ring lock until the lock is solved
// (isTCOver), and after that opens the box, which completes the task. From
// the completion to the taking of the souvenir the house cannot be closed.
class AT_IssueTask_YZ_YCL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YZ_YCL>& f);

    static constexpr int kBoxItem = 0;

    void InitTask() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskGot() override;
    void ClickAchieveItem(int clickItemIndex) override;

    // The giver comes into view and takes taps; the house shakes.
    void TriggerShow();
    // The box's tap box (item 0), when the box is there.
    void SetBoxTaps(bool on);

    engine::Handle<TC_Game2_YZ_YCL> tC_Game2_YZ_YCL;
    engine::Handle<engine::Node> photo;
    engine::Handle<engine::Node> tcPhoto;
    engine::Handle<engine::Node> bg;
    std::vector<engine::Handle<engine::Image>> canvasYes;
    std::vector<engine::Handle<engine::Image>> canvasNo;
    engine::SpritePtr boxSpr;
    engine::SpritePtr personSpr;
    bool isTCOver = false;  // the ring lock is solved

protected:
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }
};

// Steps the house's story shares.
namespace yzhouse {

// An element's picture: the image of a panel element's content, else the
// sprite renderer of a scene element's.
void SetPicture(IElmement* element, engine::SpritePtr sprite);

}  // namespace yzhouse
