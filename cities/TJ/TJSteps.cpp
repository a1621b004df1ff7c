/*
 * Switches tap boxes through one null-checked step, so a list entry whose element is gone is
 * passed over.
 */
#include "cities/TJ/TJSteps.h"

#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"

namespace tjsteps {

void SetBoxes(const std::vector<engine::Handle<ElementContent>>& boxes, bool on) {
    for (const auto& b : boxes) SetBox(b.Get(), on);
}

void SetBox(ElementContent* box, bool on) {
    if (box) box->SetBoxState(on);
}

}  // namespace tjsteps
