#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_LP_HZ;
class TC_PartsColorServices_LP_HZ;

// Panel 3, the colouring game: 32 parts in four colours; a tap floods the
// tapped part and every part joined to it through its old colour with the
// selected colour. One colour over all 32 within five changes wins. A loss
// offers a retry; the skip paints the picture green and wins.
class TC_Game3_LP_HZ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game3_LP_HZ>& f);

    static constexpr int kParts = 32;
    static constexpr int kChances = 5;
    static constexpr int kReasonText = 1820;
    static constexpr int kAgainText = 1819;
    static constexpr int kTipsText = 1821;

    // The fill over part colours and neighbour lists (indices), as the parts
    // run it: `part` and every part reached through neighbours of its old
    // colour take `colour`, each visited once. False when the part already
    // had `colour`: nothing changes.
    static bool Fill(std::vector<int>& colours, const std::vector<std::vector<int>>& adjacent,
                     int part, int colour);
    // Parts from the first that have `colour`, up to the first that differs.
    static int SameFromFirst(const std::vector<int>& colours, int colour);

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void OnTaskTimeOut() override;
    void SkipGame() override;

    void Z_ClickColorButton(int index);
    void CheckResult();
    void ReduceTimes();
    void GameAgain();
    void GameOver();
    void ReSetPartsColor();
    void OpenSecondTC();
    // The fill from `part` (a part's SetColor).
    void FillFrom(TC_PartsColorServices_LP_HZ& part, int colour);
    // The part's tap: a fill and the check, while changes are left.
    void ClickPart(int i);

    std::vector<engine::Handle<engine::Image>> images;
    std::vector<engine::Handle<engine::Image>> colorButtonImgs;
    std::vector<engine::Handle<engine::Node>> colorButtonCheck;
    std::vector<engine::Handle<engine::Node>> hulu;
    engine::Handle<engine::Node> tips;
    engine::Handle<engine::Node> zhezhao_Second;
    engine::Handle<engine::Node> body_Second;
    engine::Handle<engine::Image> chufaImg;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_LP_HZ> aT_IssueTask_LP_HZ;

    std::vector<engine::Handle<TC_PartsColorServices_LP_HZ>> tC_PartsColorServices_LP_HZs;
    int nowColorIndex = 0;
    int sameCount = 0;
    bool isSuc = false;
    bool isCanReduce = false;  // the last tap changed a colour
    int chanceCount = kChances;
    bool isOnlyOne = true;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override;

private:
    void ShowTips();
    void SetTaps(bool on);
    void Won();
    int IndexOf(const TC_PartsColorServices_LP_HZ* part) const;
};
