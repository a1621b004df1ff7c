#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/tasks/AT_IssueTask.h"

// Seven pictures, six in pairs: the player taps the one without a twin. A
// wrong tap fails unless the player retries (after an ad) on the same
// layout. The layout of a taken souvenir is kept in city 0's record and
// shown again, its odd picture replaced by the black hole.
class AT_IssueTask_BLS_NMG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_BLS_NMG>& f);

    static constexpr int kSlot = 10;
    static constexpr int kCount = 7;
    static constexpr const char* kKey = "nmg_bls_data";
    static constexpr int kWrongText = 403;
    static constexpr int kAgainText = 404;
    static constexpr int kFailText = 405;
    static constexpr float kWrongHold = 1.5f;

    void OnStart() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void TaskGot() override;

    // One step of the picture assignment for item `i` (`isRight`: the item
    // without a twin): moves the cursor `s`, books the picture in `counts`
    // and returns its index; -1 when the step cannot be booked (a second
    // odd item whose picture is taken).
    static int NextPicture(bool isRight, int i, int& s, std::map<int, int>& counts);
    // "0/0/0/1/0/0/0"
    std::string LayoutText() const;

    std::vector<engine::SpritePtr> sprites;  // pictures 0 to 3 are used
    engine::Handle<engine::Node> blackHole;

    std::array<int, kCount> data{0, 0, 0, 0, 0, 0, 1};  // 1: the odd item
    bool isGameOver = false;                            // taps wait for a retry
    int spriteIdx = 0;
    std::map<int, int> useSpriteDic;
    std::vector<int> _data;  // the layout read from the save

private:
    void OnLevelLoaded();
    void GenerateData();
    void ShowCompleteView(int idx);
    void RandomArrayOrder(std::array<int, kCount>& a);
    void WrongPick(int i);
};
