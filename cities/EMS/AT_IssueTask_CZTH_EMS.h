#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class NormalChatModel;

// Six turns of orders at four guests (the items): a tea order must be
// answered by tapping its guest before its bubble ends (the waiter walks
// over and pours), a dish order must not be tapped at all. Two of the six
// are tea, never two in a row; after the sixth turn the task completes.
class AT_IssueTask_CZTH_EMS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_CZTH_EMS>& f);

    static constexpr int kTea = 0;
    static constexpr int kDish = 1;
    static constexpr int kTurns = 6;
    static constexpr int kGuests = 4;
    static constexpr int kFirstOrderText = 200;
    static constexpr float kOrderSeconds = 3;
    static constexpr float kWalkSeconds = 0.5f;
    static constexpr float kPourSeconds = 1;

    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;

    // Shuffles until no two tea orders are neighbours.
    static void RandomArrayOrder(std::vector<int>& a);
    // The current turn's order at its guest.
    void StartGame();
    // Every guest's chat text cleared.
    void ResetChat();

    // The guest of turn `turn`.
    static int GuestOf(int turn) { return turn % kGuests; }
    bool IsOver() const { return isGameover || IsTaskOver(); }

    engine::Handle<engine::Node> aniObj;                // the waiter: child 0 walks, child 1 pours
    std::vector<engine::Handle<engine::Node>> glasses;  // a cup point per guest
    static std::vector<std::string> DefaultStrs() {
        return {"<color=#56B522>倒茶</color>", "<color=#B52D22>上菜</color>"};
    }
    static std::vector<int> DefaultRandomArray() {
        return {kTea, kTea, kDish, kDish, kDish, kDish};
    }

    std::vector<std::string> strs = DefaultStrs();  // tea, dish

    std::vector<int> randomArray = DefaultRandomArray();  // by turn
    int idx = 0;                                          // the turn, 0..5
    int randomIdx = 0;                                    // the current turn's kind
    bool isClick2 = false;                                // the current tea order was answered
    bool isGameover = false;
    bool isClick = false;                   // the game has started
    engine::Handle<NormalChatModel> model;  // the current order's bubble
    engine::Vec3 startPos;                  // the waiter's, local

private:
    void OrderEnded();
    void Serve(int guest);
    void ShowLook(bool pouring);
    // Fails the task and clears every guest's chat.
    void Fail();
    // Authored orders, texts and turn that would crash or never shuffle are
    // replaced by the built-in defaults.
    void CheckAuthored();
};
