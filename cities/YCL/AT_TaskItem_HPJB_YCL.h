#pragma once

#include "engine/content/FieldKinds.h"
#include "level/LevelTypes.h"
#include "level/tasks/AT_TaskItem_Colored.h"

// The restaurant's chef and customers: while the serving game runs their
// lines take the highlight colour. They stand in the restaurant panel, which
// is shut when the level sets its talkers up, so each sets itself up when it
// first shows.
class AT_TaskItem_HPJB_YCL : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_HPJB_YCL>& f);

    void OnStart() override;

    // Says the current line as if tapped.
    void ShowChat() { OnClickChat(); }
    // 0 plain, 1 highlight.
    void ChangeClickChatColor(int index) { SetChatColorType(index); }
    int ColorIndex() const { return ChatColorType(); }

protected:
    ChatOffset BubbleOffset() const override { return chatOffset; }
};
