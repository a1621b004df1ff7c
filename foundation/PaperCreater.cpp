/*
 * Polls the pointer on each update and, on a press of the secondary button, reorders _objPapers in
 * place, then pairs the two lists by index, so paper i takes the position of place i.
 */
#include "foundation/PaperCreater.h"

#include <algorithm>
#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "foundation/ExpandCommon.h"

void PaperCreater::Describe(engine::Fields<PaperCreater>& f) {
    f.Field("_postions", &PaperCreater::_postions);
    f.Field("_objPapers", &PaperCreater::_objPapers);
}

void PaperCreater::OnUpdate() {
    if (engine::Input::MousePressed(kSecondaryButton)) Random();
}

void PaperCreater::Random() {
    ExpandCommon::ListRandom(_objPapers);
    // Warns once per component, as reportedShort_ is not cleared again; 3 papers for 5 positions
    // fill places 0 to 2.
    if (_objPapers.size() < _postions.size() && !reportedShort_) {
        reportedShort_ = true;
        engine::Log::Warning("PaperCreater: \"" + Name() + "\" has " +
                             std::to_string(_objPapers.size()) + " papers for " +
                             std::to_string(_postions.size()) +
                             " positions; the extra positions stay empty");
    }
    const size_t n = std::min(_objPapers.size(), _postions.size());
    for (size_t i = 0; i < n; ++i) {
        engine::Node* paper = _objPapers[i].Get();
        engine::Node* place = _postions[i].Get();
        // A handle that resolves to null skips its pair, so that paper stays where it was.
        if (paper && place) paper->SetPosition(place->Position());
    }
}

QV_COMPONENT(PaperCreater);
