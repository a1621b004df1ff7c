#include "cities/FHGZ/RiverSteps_FHGZ.h"

#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "level/ElementContent.h"
#include "level/IElmement.h"
#include "level/LevelSceneMananger.h"

namespace fhgzriver {

bool SlotFinished(int slot) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    return level && level->BaseIDGetAchieveIsComplete(slot);
}

std::string TextOr(int id, const std::string& fallback) {
    CFGMananger* cfg = CFGMananger::Instance();
    std::string text = cfg ? cfg->GetDynamicText(id).text : std::string();
    return text.empty() ? fallback : text;
}

void SetBox(IElmement* element, bool on) {
    SetBox(element ? element->ElementContent() : nullptr, on);
}

void SetBox(::ElementContent* content, bool on) {
    if (content) content->SetBoxState(on);
}

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace fhgzriver
