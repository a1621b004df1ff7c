/*
 * Saves a node's starting line ids and restores them on a retry.
 */
#include "cities/BJ/BJZT_Sup_BJ.h"

#include "engine/content/ComponentTypes.h"

void BJZT_Sup_BJ::Describe(engine::Fields<BJZT_Sup_BJ>& f) {
    f.Field("hadLines", &BJZT_Sup_BJ::hadLines);
}

void BJZT_Sup_BJ::OnCreate() {
    engine::Behaviour::OnCreate();
    hadLinesValue.insert(hadLinesValue.end(), hadLines.begin(), hadLines.end());
}

void BJZT_Sup_BJ::Init() {
    // With {1, 2, 3} cut to {1, 3}, the sizes differ and the copy returns.
    if (hadLines.size() == hadLinesValue.size()) return;
    hadLines = hadLinesValue;
}

QV_COMPONENT(BJZT_Sup_BJ);
