/*
 * Hides the listed objects at creation, then shows one picked by an even draw.
 */
#include "cities/LJS/AT_TenAndEleven_LJS.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"

void AT_TenAndEleven_LJS::Describe(engine::Fields<AT_TenAndEleven_LJS>& f) {
    f.Field("tenAndeleven", &AT_TenAndEleven_LJS::tenAndeleven);
}

void AT_TenAndEleven_LJS::OnCreate() {
    if (tenAndeleven.size() != 2)
        engine::Log::Error("AT_TenAndEleven_LJS: 需要两个物体，实际" +
                           std::to_string(tenAndeleven.size()));
    for (const auto& h : tenAndeleven)
        if (engine::Node* n = h.Get()) n->SetActive(false);
    // The draw gives 0 or 1. In a list of one object a 1 shows nothing, because the bounds check
    // below skips it; an empty list shows nothing either way.
    const size_t shown = engine::Random::Int(0, 2) == 1 ? 1 : 0;
    if (shown < tenAndeleven.size())
        if (engine::Node* n = tenAndeleven[shown].Get()) n->SetActive(true);
}

QV_COMPONENT(AT_TenAndEleven_LJS);
