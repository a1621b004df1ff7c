#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/chat/ChatElement.h"
#include "level/tasks/AT_IssueTask.h"

// The group photo: five tourists with two looks each (a tap swaps them) and
// a cat that a tap moves on to the next of its five places. Once given, the
// camera rises; its tap takes the photo, which wins only with tourists 1 and
// 3 on their first look, 0, 2 and 4 on their second and the cat on place 1.
// The start is drawn (--seed fixes it) and never wins. A failed photo offers
// a retry with everything left as it stands.
//
// Layout: elementContents[i] is tourist i's tap (bound here by index);
// youke[2i] and youke[2i + 1] are its first and second look.
class AT_IssueTask_YKZ_FHGZ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YKZ_FHGZ>& f);

    static constexpr int kTourists = 5;
    static constexpr int kWinningPlace = 1;
    static constexpr int kAgainTextID = 1024;
    static constexpr int kFailTextID = 1025;
    static constexpr float kRaisedY = 0.754f;
    static constexpr float kRaisedScale = 0.6f;
    static constexpr float kRaiseSeconds = 0.2f;
    static constexpr float kLowerSeconds = 0.1f;
    static constexpr float kLooksDelay = 0.04f;

    // Tourists 1 and 3 on their first look, the others on their second.
    static bool IsWinningLooks(const std::array<bool, kTourists>& firstLook);
    bool IsWinning() const;

    void OnStart() override;
    // Instead of the item search, at the grant: the photo opens.
    void InitATItem() override;
    // Every ending: the tourists' taps hidden, the camera down, the cat a
    // plain talker again.
    void CloseTask() override;

    void Z_ClickYouKe(int index);
    void ClickMaoMao();
    void ClickXiangJi();
    // The try-again pop-up's retry: the camera rises again.
    void GameAgain();

    std::vector<engine::Handle<engine::Node>> youke;
    std::array<std::array<engine::Handle<engine::Node>, 2>, kTourists> _youke{};
    std::array<bool, kTourists> isInJu{};  // tourist i shows its first look
    engine::Handle<engine::Node> maomao;   // the cat
    engine::Handle<ChatElement> maoamoChatEle;
    std::vector<engine::Handle<engine::Node>> maomaoTranPos;  // the cat's places
    int currentMaoMaoIndex = 0;
    engine::Handle<engine::Node> paopao;  // the camera
    std::vector<engine::Handle<::ElementContent>> elementContents;

private:
    void DrawLooks();
    void ShowLook(int tourist, bool first);
    void PlaceCat();
    void BindCat();
    void RaiseCamera();
    void SetTouristTaps(bool shown);
    ::ElementContent* CameraTap() const;
};
