#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelSteps.h"

namespace engine {
class Image;
}
class At_14_Macao;

// Who is the undercover (gameID 14): two of five players, drawn at its
// first opening, are undercover. Each round every player still in says a
// hint (the undercovers from their own list), then the player votes one
// out: the first undercover found starts round 2, the second wins; an
// ordinary player loses, with a retry that draws new undercovers.
class At_14_gameTC_Macao : public BaseGamePanel {
public:
    static void Describe(engine::Fields<At_14_gameTC_Macao>& f);

    static constexpr int kFailText = 2927;
    static constexpr int kAgainText = 2926;
    static constexpr int kCloseTipText = 2920;

    // The undercovers: the positions where 0 and 1 ended in the shuffled ids.
    static std::vector<int> Undercovers(const std::vector<int>& randomIDs);
    // Round `process`'s speakers in order with their lines: every player not
    // out, an undercover's line from `cover`, the others' from `normal`.
    static std::vector<std::pair<int, std::string>> RoundLines(
        const std::vector<bool>& out, const std::vector<int>& undercovers,
        const std::vector<std::string>& normal, const std::vector<std::string>& cover);

    void InitPanel() override;
    void CloseWindow() override;
    void SkipGame() override { OnGameSuccess(); }

    void Initialize();
    void GetUndercover();
    void StartGame();
    void CollectItem(int id);
    void OnGameSuccess();
    void OnGameFailure();
    void ResetGame();
    void OverGame(bool win);

    std::vector<engine::SpritePtr> _sps_Round;
    engine::Handle<At_14_Macao> _task;
    engine::Handle<engine::Node> _obj_Key;
    engine::Handle<engine::Node> _obj_Round;
    engine::Handle<engine::Image> _img_ShowRound;
    engine::Handle<engine::Node> _tran_ChooseItems;
    std::vector<engine::Handle<engine::Node>> _clickItemViews;
    engine::Handle<engine::Node> _btn_Skip;
    std::string _tcCloseTips = "当前弹窗还有未领取的奖励";
    std::vector<std::string> _strs_Round1_Normal = {"有很多颜色", "小时候妈妈会给我做",
                                                    "有位歌手唱过一首关于它的歌"};
    std::vector<std::string> _strs_Round1_UnderCover = {"冷的时候穿", "很暖和"};
    std::vector<std::string> _strs_Round2_Normal = {"有时候很扎人", "脱的时候会产生静电",
                                                    "女生有时候会送给男朋友"};
    std::vector<std::string> _strs_Round2_UnderCover = {"夏天不穿"};
    std::vector<int> _randomIDs;
    std::vector<int> _underCoverIDs;
    int _gameProcess = 0;
    bool _isCanCollect = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return _btn_Skip.Get(); }

private:
    void RunRound();
    void Speak(std::vector<std::pair<int, std::string>> lines, size_t next, float gap, float wait);
    void OpenVote();
    void ScaleVoteBar(float to);
    panelsteps::Ending ending_;
};
