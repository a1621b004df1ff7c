#include "cities/BJ/BJZT_Sup_BJ.h"

#include "engine/content/ComponentTypes.h"

void BJZT_Sup_BJ::OnCreate() {
    engine::Behaviour::OnCreate();
    hadLinesValue.insert(hadLinesValue.end(), hadLines.begin(), hadLines.end());
}

void BJZT_Sup_BJ::Init() {
    if (hadLines.size() == hadLinesValue.size()) return;
    hadLines = hadLinesValue;
}

QV_COMPONENT(BJZT_Sup_BJ);
