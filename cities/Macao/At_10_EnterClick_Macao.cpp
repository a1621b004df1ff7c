/*
 * Registers the hot spot as a component and describes its two links on top of MacaoEnterClick's
 * fields.
 */
#include "cities/Macao/At_10_EnterClick_Macao.h"

#include "engine/content/ComponentTypes.h"

void At_10_EnterClick_Macao::Describe(engine::Fields<At_10_EnterClick_Macao>& f) {
    using T = At_10_EnterClick_Macao;
    f.Base<MacaoEnterClick>();
    f.Field("_elementContent", &T::_elementContent);
    f.Field("_at10Macao", &T::_at10Macao);
}

QV_COMPONENT(At_10_EnterClick_Macao);
