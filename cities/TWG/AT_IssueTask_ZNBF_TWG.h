#pragma once

#include <vector>

#include "cities/TWG/AT_TaskItem_ZNBF_TWG.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "level/tasks/AT_IssueTask.h"

// Plaque pairs, on the scene: three stages, each asking for one pair of
// plaques (4 and 5, then 2 and 3, then 0 and 1) under a pulsing hint. A
// right pair turns both plaques black; a wrong pair fails the task at once,
// with no retry.
class AT_IssueTask_ZNBF_TWG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ZNBF_TWG>& f);

    static constexpr int kStages = 3;
    static constexpr float kMoveSeconds = 0.5f;

    // Whether plaques `first` then `second` are stage `stage`'s pair.
    static bool IsRightPair(int stage, int first, int second);

    void InitATItem() override;
    void ClickPaiBian(AT_TaskItem_ZNBF_TWG* p);
    void ImaMove(AT_TaskItem_ZNBF_TWG* p, bool right);
    void CorrectAction(int first, int second);
    void ErrorAction(int first, int second);
    // Taps back on every plaque whose picture is not black.
    void ActiveIma();
    void CloseIma();
    void ChangeIma(int first, int second);

    std::vector<engine::Handle<engine::SpriteRenderer>> startIma;    // by plaque index
    std::vector<engine::Handle<engine::Node>> yellowIma;             // by plaque index
    std::vector<engine::Handle<engine::SpriteRenderer>> correctIma;  // by stage
    std::vector<engine::Handle<engine::SpriteRenderer>> errorIma;    // by stage
    int count = 0;
    engine::Handle<AT_TaskItem_ZNBF_TWG> lastItem;

private:
    AT_TaskItem_ZNBF_TWG* Plaque(int i) const;
    engine::SpriteRenderer* At(const std::vector<engine::Handle<engine::SpriteRenderer>>& v,
                               int i) const;
    engine::Node* Highlight(int plaqueIndex) const;
    bool IsBlack(int plaqueIndex) const;
    void HideHighlights(int first, int second);
    // The stage's hint shown and pulsing, after a fade-in of `fadeIn` s.
    void ShowHint(float fadeIn);
    // Every plaque hidden while its picture fades out over 1 s.
    void FadeOutPlaques();

    bool busy_ = false;  // a pair is being judged: taps wait
};
