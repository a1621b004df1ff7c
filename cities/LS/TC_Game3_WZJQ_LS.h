#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/chat/ChatElement.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Issue_WuZeiJinQi;
class AT_TaskItem_LS;
class AT_TriggerElement_LS;
class Game3_TC_LS;
class NormalChatModel;
class IElmement;

// The carriage of the train (gameID 3), a scripted scene from the grant:
// nishu tapped, two choice windows (answer 4 of window 1, 3 of window 2;
// any other fails with 1741 and the retry offer 1740, which starts again at
// nishu), a sixteen-line exchange of pastren and quolim (2 s a line), the
// money tapped, three lines, every passenger laughing until tapped (the
// last of them only after the others), five closing lines; then police
// hands over the souvenir, and the panel stays shut until it is taken. No
// timer and no skip. A stopped scene (the slot's time-out) says no more.
class TC_Game3_WZJQ_LS : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game3_WZJQ_LS>& f);

    static constexpr float kLineSeconds = 2;
    static constexpr int kPastrenFirstText = 1714;
    static constexpr int kQuolimFirstText = 1722;
    static constexpr int kAgainText = 1740;
    static constexpr int kFailText = 1741;

    TC_Game3_WZJQ_LS();

    void InitPanel() override;
    void CloseWindow() override;

    void TriggerGame(AT_Issue_WuZeiJinQi& task);
    void InitData();
    void NextGoClickNishu();
    void NextCompleteFirstTask();
    void NextCompleteSecondTask();
    void PastrenChat();
    void QuolimChat();
    void QuolimThirdChat();
    void AllPeopelLaugh();
    void QuolimChat2();
    void OpenTC(int i);
    void CloseTC();
    void ContorlAllAction(bool on);
    void TaskFail();
    // A choice window's answer.
    void Answered(const Game3_TC_LS& window, bool right);
    void PassengerTap(int k);
    void SetCanClose(bool can);
    void StopScene() { stopped_ = true; }
    // The passengers laugh and wait for their taps.
    bool Laughing() const { return !laughs_.empty(); }

    engine::Handle<AT_TriggerElement_LS> quolim;
    engine::Handle<AT_TriggerElement_LS> police;
    engine::Handle<AT_TaskItem_LS> nishu;
    engine::Handle<AT_TaskItem_LS> pastren;
    engine::Handle<AT_TaskItem_LS> jiefei2;
    engine::Handle<engine::Button> money;
    engine::Handle<engine::Node> items;
    engine::Handle<engine::Node> tc_bg;
    std::vector<engine::Handle<engine::Node>> tcs;
    std::vector<engine::Handle<ChatElement>> allPeopel;

    std::vector<std::string> pastren_chats{"这趟车人可真多。",     "听说车上丢了东西？",
                                           "我可什么都没看见。",   "你别瞎说，我一直坐在这儿。",
                                           "那你看见是谁拿的吗？", "好像是个戴帽子的人。",
                                           "戴帽子的人多了去了。", "那就报警吧！"};
    std::vector<std::string> quolim_chats{"是啊，都是去拉萨的。", "是啊，有人的钱包不见了。",
                                          "真的吗？你再想想。",   "我也没说是你呀。",
                                          "没看清，太挤了。",     "帽子？车上就那么几个人戴帽子。",
                                          "我们一个个问问吧。",   "好，我去找乘警。"};
    engine::Handle<AT_Issue_WuZeiJinQi> taskComp;
    int pastren_chat_idx = 0;
    int quolim_chat_idx = 0;
    int clickTotalTimes = 0;
    bool isCanCloseWindow = true;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    // `who` says `line` for 2 s (on the top chat layer), then `then` runs
    // unless the scene has stopped.
    void Say(IElmement* who, const std::string& line, std::function<void()> then, int colorType = 0,
             float seconds = kLineSeconds);
    // The lines of `who` in turn, then `then`.
    void SayAll(std::vector<std::pair<IElmement*, int>> lines, std::function<void()> then);
    Game3_TC_LS* Window(int i) const;
    static void Marker(engine::Component* who, bool shown);

    std::vector<engine::Handle<NormalChatModel>> laughs_;
    bool stopped_ = false;
};
