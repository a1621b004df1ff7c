#pragma once

#include <array>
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
class AT_0_HHL;
class ChatElement;
class Game0_Stone_HHL;

// The stones and the code lock (panel 0, slot 0): the stones carry the
// characters of text 3109; while the task runs, the four wheels (eight
// symbols each) are set and confirmed once: the right setting opens the
// chest and wins, any other fails the task with no retry. After the win the
// panel refuses to close (toast 3108) until the souvenir is taken.
class Game0_AT0_HHL : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game0_AT0_HHL>& f);

    static constexpr int kSlot = 0;
    static constexpr int kStonesText = 3109;
    static constexpr int kFailText = 3110;
    static constexpr int kHeldText = 3108;
    static constexpr int kSymbols = 8;

    Game0_AT0_HHL();

    void OnCreate() override;
    void InitPanel() override;
    void CloseWindow() override;
    void OnTaskArmed(AT_TaskBase& task) override;
    void OnTaskTimeOut() override;

    void GameStart();
    void GameTimeOut();
    void Z_ClickIndex(int index);
    void Z_Sure();
    bool IsGameSuc() const;

    engine::Handle<AT_0_HHL> task;
    std::vector<engine::Handle<Game0_Stone_HHL>> stones;
    std::string infos = "故人西辞黄鹤楼烟花三月下扬州孤帆远影碧空尽唯见长江天际流啊";
    std::vector<engine::Handle<engine::Image>> img_Choose;
    std::vector<engine::SpritePtr> sps;
    std::array<int, 4> chooseIndex{};
    std::array<int, 4> rightIndex{0, 2, 3, 4};
    engine::Handle<engine::Node> obj_Sure;
    engine::Handle<engine::Node> obj_Mima;
    std::vector<engine::Handle<ChatElement>> chats;
    engine::Handle<engine::Node> baoxiang;
    engine::Handle<engine::Node> baoxiangkai;
    bool isGameOver = true;
    bool isGetSuc = false;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    void ShowLock(bool shown);
    void SetChatColour(int type);
    void ShowWheel(int i);
};
