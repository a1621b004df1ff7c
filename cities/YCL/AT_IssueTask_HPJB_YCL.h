#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_PanelGameTask.h"

class AT_TaskItem_HPJB_YCL;

// The restaurant's serving game. The chef (item 0) announces the eight
// dishes in an order drawn at level load; the customers say what they
// ordered; each announced dish goes to one of three tables by its button. A
// dish is judged by its child index against the chosen table's list. The
// eighth right dish (or a skip by ad) completes the task and stores the
// serving order in the city's level record under "Pos"; once the souvenir
// was taken, later visits lay the dishes out on their tables again. From
// the completion the restaurant's close button is hidden as well as locked
// until the souvenir is taken (a souvenir the bar refuses keeps it so).
class AT_IssueTask_HPJB_YCL : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_HPJB_YCL>& f);

    static constexpr int kDishCount = 8;
    static constexpr int kTableCount = 3;
    // Places per table; dishes 0-2 belong at table 0, 3-5 at 1, 6-7 at 2.
    static constexpr std::array<int, kTableCount> kSeats{3, 3, 2};
    static constexpr int kChefLinesID = 809;   // 809-816 by dish, 817 all served
    static constexpr int kOrderLinesID = 818;  // 818-825 by customer
    static constexpr int kAgainTextID = 849;
    static constexpr int kWrongTableTextID = 850;
    static constexpr const char* kRecordKey = "Pos";

    AT_IssueTask_HPJB_YCL();

    // Creation: the table buttons bound to Z_ClickBtn.
    void OnCreate() override;
    void InitTask() override;
    void CompleteTask(engine::Vec3 position) override;
    // A tap on the chef or a customer only makes it speak.
    void ClickAchieveItem(int clickItemIndex) override;
    void ClickTriggerEle() override;

    // Lays the saved order out once per visit, when the slot is done.
    void IsComplete();
    // The saved order as stored; none when the record or the key is absent.
    std::optional<std::vector<std::string>> GetJson();
    void RandCai();
    // Announces cai[selectCai]; the buttons fade in 4 s later.
    void DialogShow();
    // Bound to table button `index` (0..2).
    void Z_ClickBtn(int index);
    void CloseBtn();
    void ShowBtn();
    // Judges the dish just placed at table `index`; false opens the loss.
    bool isGameOver(int index);
    void InitAndSendJson(const std::vector<int>& list);
    void GameAgain();
    void CloseGame();
    void SkipGame();
    // The restaurant's skip button (the layout wires it to this task).
    void OnClickSkipButton();

    // The table a dish index belongs at (0-2, 3-5, 6-7).
    static int TableOfDish(int dish);
    // `entries` as a serving order: exactly the dish indices 0..7, each
    // once, each an integer; none (with the reason in `why`) otherwise.
    static std::optional<std::vector<int>> ParseOrder(const std::vector<std::string>& entries,
                                                      std::string* why = nullptr);

    // ---- scene fields ------------------------------------------------------------
    std::vector<engine::Handle<engine::Node>> imaCai;  // dish i = child i of their parent
    std::vector<engine::Handle<engine::Button>> btns;  // one per table
    std::vector<engine::Handle<engine::Node>> pos_1, pos_2, pos_3;  // the tables' places
    engine::Handle<engine::Node> startCaiPos;                  // where a dish waits to be served
    std::vector<int> correct1, correct2, correct3;             // child indices per table
    std::vector<engine::Handle<AT_TaskItem_HPJB_YCL>> person;  // the customers
    engine::Handle<ATBaseMananger> aTBaseMananger;
    engine::Handle<engine::Button> skipButton;

    // ---- run-time state ------------------------------------------------------------
    std::vector<engine::Handle<engine::Node>> cai;  // the dishes in serving order
    std::vector<int> randIndex;                     // the serving order as dish indices
    std::vector<std::vector<engine::Handle<engine::Node>>> pos;  // places by table
    int pos1_index = 0, pos2_index = 0, pos3_index = 0;          // places used per table
    std::array<int, kTableCount> selectIndex{-1, -1, -1};        // -1 open, 1 full
    int selectCai = 0;   // index in cai of the dish being served
    int clickCount = 0;  // dishes served
    bool isSkip = false;
    bool isOne = false;  // the served dishes were laid out this visit
    std::vector<std::string> chushiDialog{"七星鱼丸好了~", "沙茶面好了~", "肉片汤好了~",
                                          "姜母鸭好了~",   "土笋冻好了~", "海蛎煎好了~",
                                          "佛跳墙好了~",   "芋子包好了~", "菜上完了"};
    std::vector<std::string> personDialog{
        "我点一个汤来喝",     "来一个咸味的主食",       "我还是喜欢吃猪肉", "来个鸭肉吃吃吧",
        "想吃这里的特色小吃", "来这里怎么可以不吃海鲜", "上个最贵的菜",     "想尝尝特色的客家菜"};
    std::vector<std::string> orgionDialog;  // each customer's own line

private:
    // Triggered and not yet ended: a time-out or a give-up stops the game.
    bool IsPlaying() const { return isTaskTrigger && !IsTaskOver(); }
    AT_TaskItem_HPJB_YCL* Chef() const;
    AT_TaskItem_HPJB_YCL* Customer(int i) const;
    engine::Node* Dish(int i) const;
    engine::Node* Place(int table, int seat) const;
    int& UsedPlaces(int table);
    const std::vector<int>& TableList(int table) const;
    engine::Node* SkipNode() const;
    // Shows each listed dish on the next free place of its table, counting
    // from the first place of every table.
    void LayOut(const std::vector<int>& dishes);
    void FadeButton(int table, float alpha, bool enableAtEnd);
    int CityID() const;
    bool SlotDone() const;

    std::array<engine::Tween, kTableCount> buttonFades_;
};
