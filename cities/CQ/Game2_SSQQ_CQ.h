#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Image;
}
class AT_IssueTask_SSQQ_CQ;

// The queue-jumpers (gameID 2): eleven people queue on fixed slots; in four
// waves seven more walk up (A0 to A6), five of them pushing in. The player
// taps each one who jumped the queue (ids 15, 16, 18, 19, 20), and the
// queue closes up; a tap on anyone else loses. After the four waves the
// task is complete and the panel stays open.
class Game2_SSQQ_CQ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game2_SSQQ_CQ>& f);

    static constexpr int kQueue = 11;
    static constexpr int kWaves = 4;
    static constexpr int kFailText = 2602;
    static constexpr int kAgainText = 2603;
    static constexpr std::array<int, 5> kResult{15, 16, 18, 19, 20};
    static constexpr std::array<int, kWaves> kNeeds{1, 1, 2, 1};

    void OnCreate() override;
    // Opens with the taps on when the current wave's arrivals have ended
    // and the game still runs, else off.
    void OpenGameWindow(std::function<void()> action) override;
    // The request has shown: wave 0.
    void OnTaskArmed(AT_TaskBase& /*task*/) override { NextGame(0); }

    void NextGame(int wave);
    void CloseAllBtns();
    void OpenAllBtns();
    void ClickPeople(int id);
    void SkipGame() override;

    // The slot a person stands on now (by position); -1 when on none.
    int SlotOf(const engine::Node* person) const;

    std::vector<engine::Handle<engine::Node>> peoplePoints;
    std::vector<engine::Handle<engine::Node>> points;
    std::vector<engine::Handle<engine::Node>> jumpPeo;  // A0..A6
    std::vector<engine::Handle<engine::Node>> allPeo;
    std::vector<int> allPeoIds;  // the id each person's button reports
    std::vector<engine::Handle<engine::Node>> startPos;
    std::vector<engine::Handle<engine::Image>> allImages;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_SSQQ_CQ> aT_IssueTask_SSQQ_CQ;
    std::array<int, kWaves> totalTimes = kNeeds;
    int doTimes = 0;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }

private:
    engine::Node* Arrival(int a) const;
    engine::Node* Point(int slot) const;
    void Walk(engine::Node* person, int slot, float seconds, std::function<void()> then = {});
    // Entries from `from` on move `by` slots behind their index.
    void Shift(int from, int by, float seconds);
    void Append(engine::Node* person);
    void Arrived();
    void CloseUp(int id);
    void Win();
    void Retry();
    void GiveUp();
    bool Live() const;

    bool arrived_ = false;  // the current wave's arrivals have ended
    bool decided_ = false;  // won, lost or skipped: the attempt takes no taps
};
