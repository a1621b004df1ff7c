#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Issue_YouSuTong;
class Game2_Item_YST_LS;

// The weighing game (gameID 2): an ingredient selected (scale 1.2) may be
// weighed on the scale and goes into the bucket; each kind must go in at
// its own weight (20, 5, 5, 10, 10, 10, 15, 25). A wrong weight fails at
// once (text 1713, retry offer 1712) and the game takes no ingredient until
// the retry; a total of exactly 100 completes the task 0.6 s after the
// last one went in, and the panel stays shut until the souvenir is taken.
class TC_Game2_YST_LS : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_YST_LS>& f);

    static constexpr std::array<int, 8> kNeedWeights{20, 5, 5, 10, 10, 10, 15, 25};
    static constexpr int kAgainText = 1712;
    static constexpr int kFailText = 1713;
    static constexpr int kTotal = 100;

    // The weight fits its kind (a kind outside the table never does).
    static bool RightWeight(int kind, int weight);

    void CloseWindow() override;

    void TriggerGame(AT_Issue_YouSuTong& task);
    void InitData();
    void ClickItemOfIndex(int i);
    void SelectedItem(int i);
    void ClickElectronicScale();
    void ClickBucket();
    void SetGameState(bool over) { isOver = over; }
    void SetCanClose(bool can);
    int Shown() const;

    engine::Handle<engine::Node> content;
    engine::Handle<engine::Button> electronicScale;
    engine::Handle<engine::Button> bucket;
    std::array<int, 8> need_weights = kNeedWeights;
    engine::Handle<AT_Issue_YouSuTong> task_comp;
    std::vector<engine::Vec3> item_positions;
    int seletedIdx = -1;
    int total_weight = 0;
    bool isOver = false;
    bool isCanSelected = false;
    bool iscanCloseWindow = true;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    engine::Node* Ingredient(int i) const;
    Game2_Item_YST_LS* ItemOf(int i) const;
    void Home(int i);
    void Display(int weight);

    bool waitsRetry_ = false;  // a wrong weight went in: nothing more until the retry
};
