/*
 * Switches tap boxes through one null-tolerant path: the element overload looks up the content and
 * hands it, or null, to the other.
 */
#include "cities/FHGZ/RiverSteps_FHGZ.h"

#include "engine/core/Node.h"
#include "level/ElementContent.h"
#include "level/IElmement.h"
#include "level/LevelSceneMananger.h"

namespace fhgzriver {

void SetBox(IElmement* element, bool on) {
    SetBox(element ? element->ElementContent() : nullptr, on);
}

void SetBox(::ElementContent* content, bool on) {
    if (content) content->SetBoxState(on);
}

}  // namespace fhgzriver
