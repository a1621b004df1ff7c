#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// Slot 0: the bird cages. A found cage is not taken away: it flies up and
// comes down on its display place (pos[i]), where it stays a plain chat
// element. A later visit with the souvenir taken finds the cages there.
class AT_IssueTask_JJLP_BJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JJLP_BJ>& f);

    static constexpr int kTopOrder = 26;

    void ClickAchieveItem(int clickItemIndex) override;
    // Load hook of slot 0: the finished look when its souvenir was taken.
    void InitJJLP();

    std::vector<engine::Handle<engine::Node>> pos;  // display place of item i

private:
    // The look of item i once it stands on its place.
    void Landed(int i);
};
