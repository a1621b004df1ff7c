/*
 * Picks which of two trigger objects a visit shows, from the finished state of their slots, with a
 * random draw when that state does not decide.
 */
#include "cities/NX/ATBaseManager_NX.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"

void ATBaseManager_NX::Describe(engine::Fields<ATBaseManager_NX>& f) {
    f.Base<ATBaseMananger>();
    f.Field("chufa", &ATBaseManager_NX::chufa);
}

int ATBaseManager_NX::ChooseTrigger(bool firstFinished, bool secondFinished, int draw) {
    if (firstFinished && !secondFinished) return 1;
    if (!firstFinished && secondFinished) return 0;
    return draw == 1 ? 1 : 0;
}

void ATBaseManager_NX::InitTask() {
    ATBaseMananger::InitTask();
    // A slot without an entry counts as unfinished.
    const bool first = isAcieveFinish.At(kFirstSlot, false);
    const bool second = isAcieveFinish.At(kSecondSlot, false);
    // Drawn only when it decides, so a decided visit leaves the draws alone.
    const int draw = first == second ? engine::Random::Int(0, 2) : 0;
    const int shown = ChooseTrigger(first, second, draw);
    // With no object at that index the error is logged and neither trigger is shown.
    if (!nodesteps::At(chufa, shown)) {
        engine::Log::Error("ATBaseManager_NX: 没有设置触发物体" + std::to_string(shown));
        return;
    }
    PXUtils::Show(chufa[shown].Get());
}

QV_COMPONENT(ATBaseManager_NX);
