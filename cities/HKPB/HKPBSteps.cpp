/*
 * Passes the city's fixed pop-up and bubble settings on to the shared level code, and keeps no
 * state of its own.
 */
#include "cities/HKPB/HKPBSteps.h"

#include <utility>

#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/ChatElement.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/GiverTaskSteps.h"

namespace hkpbsteps {

namespace {
constexpr int kBubbleStyle = 1;
constexpr int kBubbleLine = 12;  // the plain bubble's own line length
}  // namespace

void Lose(int reasonText, int againText, std::function<void()> retry,
          std::function<void()> giveUp) {
    // Both callbacks are handed over to the pop-up flow, which gets -1 in place of a bar slot.
    ShowPanelLoseFlow(reasonText, againText, -1, std::move(retry), std::move(giveUp));
}

void Say(ChatElement* speaker, const std::string& line, bool top) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // The speaker supplies the anchor and the offset, so without one, or without a level, the line
    // is dropped.
    if (!speaker || !level) return;
    level->ShowNormalChat_AutoRecycle(line, givertask::ChatAnchor(speaker), top, nullptr, nullptr,
                                      kBubbleLine, kBubbleStyle, speaker->chatOffset);
}

void SetBox(ElementContent* content, bool on) {
    if (content) content->SetBoxState(on);
}

}  // namespace hkpbsteps
