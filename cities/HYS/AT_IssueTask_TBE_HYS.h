#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/tasks/AT_PanelGameTask.h"

// The swap and curtain game, played in its host panel: swapping pieces 2 to 6
// by pairs until their layering is the reverse of the start, then opening
// the right one of the two curtains (items 0 and 1), drawn per visit. From
// the completion the host's close button is hidden as well as locked, and a
// souvenir the bar refuses keeps it so.
class AT_IssueTask_TBE_HYS : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_TBE_HYS>& f);

    static constexpr int kPieces = 5;
    static constexpr int kFirstPiece = 2;
    static constexpr float kSwapSeconds = 0.5f;
    static constexpr float kStageTwoDelay = 1.0f;
    static constexpr int kStageTwoText = 1119;
    static constexpr int kWrongCurtainText = 1118;
    static constexpr int kAgainText = 1117;

    AT_IssueTask_TBE_HYS();

    void InitTask() override;
    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void TaskManualFail() override;
    void CloseTask() override;

    void RandomPos();
    void IsPosRecover();
    void ClickMenlian(int i);
    void GameAgain(int i);
    void CloseGame();
    void Skip() override;

    std::vector<engine::Handle<engine::Node>> objs;
    engine::SpritePtr menLianSpr;
    engine::Handle<engine::Node> person;
    std::vector<engine::SpritePtr> selectedSpr;
    std::vector<engine::SpritePtr> startSpr;

    int menLianIndex = 0;
    std::vector<int> correctLayers;
    std::vector<engine::Vec3> Poss;
    std::vector<int> randomIndex;
    engine::Handle<AT_TaskItem> lastTaskItem;
    int lastLayer = 0;
    int lastSprIndex = 0;
    int clickMenlianIndex = 0;

    // Piece i's (2 to 6) layer, 0 when it is missing.
    int LayerOf(int i) const;

protected:
    void OnArmed() override;

private:
    void StartStageTwo();
    void OpenCurtain(int i);
    void SetAllBoxes(bool on);
    bool HasLayout() const;
};
