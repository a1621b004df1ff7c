#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_KLD_NMG;

// The dinosaur eggs (gameID 0): a blue and a yellow group of five pieces on
// a circle of five positions each, dealt out at the first opening of the
// visit. Two pieces of one group swap when their positions are two steps
// apart on the circle (a line of the five-pointed star); every piece of both
// groups on its own position wins. No time limit and no failure; a rewarded
// ad skips it.
class TC_Game0_KongLongDan_NMG : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game0_KongLongDan_NMG>& f);

    TC_Game0_KongLongDan_NMG();

    static constexpr int kBlue = 0;
    static constexpr int kYellow = 1;
    static constexpr int kPieces = 5;  // the star's lines count positions modulo 5
    static constexpr float kSelectedScale = 1.2f;
    static constexpr float kSkipCompleteDelay = 0.5f;

    // Whether the pieces at positions p and q of one group may swap: two
    // steps apart on the circle of five.
    static bool OnOneLine(int p, int q);

    void OpenGameWindow(std::function<void()> action) override;
    void InitPanel() override;
    void CloseWindow() override;

    void ClickIdxOfType(int type, int idx);
    // The eggs home and won.
    void SkipGame() override;
    bool IsOpen() const override { return isOpen_; }

    engine::Handle<engine::Node> blueGroups;
    engine::Handle<engine::Node> yellowGroups;
    engine::Handle<AT_IssueTask_KLD_NMG> taskComp;
    engine::Handle<engine::Node> skip_button;

    std::vector<engine::Vec3> bluePoss;  // home of each piece; entry p is position p
    std::vector<engine::Vec3> yellowPoss;
    std::vector<int> blueIdxs;  // the piece standing on each position
    std::vector<int> yellowIdxs;
    std::map<int, int> selectIdxOfType;  // group -> selected piece; at most one entry
    bool isComplete = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip_button.Get(); }
    // Solved by taps, or the task ended, while the ad played.
    bool CanSkip() const override { return !isComplete && !TaskOver(); }

private:
    engine::Node* Group(int type) const;
    std::vector<engine::Vec3>& Poss(int type) { return type == kBlue ? bluePoss : yellowPoss; }
    std::vector<int>& Idxs(int type) { return type == kBlue ? blueIdxs : yellowIdxs; }
    engine::Node* Piece(int type, int idx) const;
    void SetScale(int type, int idx, float s) const;
    void ScramblePosition();
    void CheckResult();
    void ResetState();
    void AutoFindHole();
    void Win(float completeDelay);
    // Shuffles in place: entry i swapped with one drawn from 0..i, or, with
    // isOther, from the whole list.
    template <class T>
    static void RandomArrayOrder(std::vector<T>& a, bool isOther);

    bool isOpen_ = false;
};
