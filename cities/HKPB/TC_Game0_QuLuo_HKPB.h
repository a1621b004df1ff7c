#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TaskItem.h"
#include "level/tasks/AT_TriggerElement.h"

class AT_Issue_QL_HKPB;

// The duet (gameID 0): a song of 25 syllables on ten rows, each sung by
// the mussel (0) or the crocodile (1). A pointer approaches each syllable
// (0.5 s) and sweeps it (0.8 s); within those 1.3 s the player taps the
// singer's button. All 25 right win; a wrong tap or none loses (texts 2216,
// 2215) and the retry sings again from syllable 0 after the countdown.
// The song starts at the task's acceptance; the close button stays away
// until the souvenir is taken or the task is given up.
class TC_Game0_QuLuo_HKPB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game0_QuLuo_HKPB>& f);

    static constexpr int kSyllables = 25;
    static constexpr int kReasonText = 2216;
    static constexpr int kAgainText = 2215;
    static constexpr float kApproachSeconds = 0.5f;
    static constexpr float kSweepSeconds = 0.8f;
    static constexpr float kAnswerSeconds = 2;
    static constexpr float kCountdownSeconds = 4;
    static constexpr engine::Vec3 kRowLead{30, 5, 0};
    static constexpr const char* kAnswer = "好的";
    static constexpr engine::Color kMusselColor{0.7921569f, 0.25882354f, 0.25882354f, 1};
    static constexpr engine::Color kCrocodileColor{0.36078432f, 0.7921569f, 0.43529412f, 1};
    static constexpr engine::Color kFailColor{0, 0, 0, 1};

    static const std::array<int, kSyllables> song_types;
    static const std::vector<std::vector<int>> indexs;
    // Per syllable the pointer's start and end, local to its parent.
    static const std::array<std::array<engine::Vec3, 2>, kSyllables> moves;

    void OnTaskArmed(AT_TaskBase& task) override;
    // The song stops with its task, and the panel may close again.
    void OnTaskTimeOut() override;
    void TriggerGame(AT_Issue_QL_HKPB& comp);
    void InitGame();
    void MovePointer();
    void SelectRoleSing(int idx);
    void UpdateSongOfRow(int idx);
    void HideSongOfRow(int idx);
    void FailShow();
    void SuccessGame();
    // The song won at once (a watched skip ad).
    void SkipGame() override;

    engine::Handle<engine::Node> pointer;
    engine::Handle<engine::Node> song_parent;
    engine::Handle<AT_TriggerElement> crocodile;
    engine::Handle<AT_TaskItem> mussel;
    engine::Handle<engine::Button> crocodile_btn;
    engine::Handle<engine::Button> mussel_btn;
    engine::Handle<engine::Node> wait_obj;
    engine::Handle<engine::Node> skip_btn;
    engine::Handle<AT_Issue_QL_HKPB> taskComp;
    engine::Tween tween;
    int current_row = 0;
    int row_idx = 0;
    bool isSelectSingRole = false;
    bool isCanSelectRole = false;
    bool isOk = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip_btn.Get(); }
    // The song holds while the skip's ad plays.
    void HoldForSkipAd(bool held) override;
    bool CanSkip() const override { return isOk && BaseGamePanel::CanSkip(); }

private:
    int Syllable() const;
    engine::Node* SyllableNode(int syllable) const;
    void SetButtons(bool shown);
    void ShowCrocodileIcon(bool shown);
    void Sweep();
    void SweepEnded();
    // The song stopped: the pointer held, no choice open.
    void Stop();
    void Lose();
    void Win();
    // The close button away while the song matters, back when it no longer does.
    void HoldClose(bool held);
};
