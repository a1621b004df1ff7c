#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "level/ElementContent.h"
#include "level/chat/ChatElement.h"
#include "level/tasks/AT_PanelGameTask.h"

// The six desks (in panel 2): an item selected (it grows by 1.3) and then a
// desk tapped puts the item on that desk; the sixth placement decides once:
// item d on desk d for every desk wins, anything else fails (text 1608).
// The commenting person says text 1607 3.5 s after the grant and 1609 at
// the end. The panel stays shut from the win until the souvenir is taken.
class AT_IssueTask_KZYHQ_NX : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_KZYHQ_NX>& f);

    static constexpr int kGameID = 2;
    static constexpr int kDesks = 6;
    static constexpr float kGrow = 1.3f;
    static constexpr int kHintText = 1607;
    static constexpr int kFailText = 1608;
    static constexpr int kEndText = 1609;

    // Every desk d holds item d.
    static bool Right(const std::array<int, kDesks>& placed);

    AT_IssueTask_KZYHQ_NX();

    void OnStart() override;
    void InitATItem() override;
    void ClickAchieveItem(int index) override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    void Z_ClickDesk(int index);

    engine::Handle<::ElementContent> elementContent;
    engine::Handle<ChatElement> chatElement;
    std::vector<engine::Handle<engine::Node>> ATItemObj_Down;  // desk d, item i at d * 6 + i
    std::vector<engine::Handle<engine::Image>> desks;
    std::array<std::array<engine::Handle<engine::Node>, kDesks>, kDesks> _ATItemObj_Down;
    std::array<bool, kDesks> isSelect{};
    int lastClickIndex = -1;
    std::array<int, kDesks> checkIndex{};
    int clickCount = 0;

private:
    void Deselect(int i);
};
