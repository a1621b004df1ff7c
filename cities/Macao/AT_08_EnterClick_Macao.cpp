/*
 * Registers the hot spot as a component and describes its two links on top of MacaoEnterClick's
 * fields.
 */
#include "cities/Macao/AT_08_EnterClick_Macao.h"

#include "engine/content/ComponentTypes.h"

void AT_08_EnterClick_Macao::Describe(engine::Fields<AT_08_EnterClick_Macao>& f) {
    using T = AT_08_EnterClick_Macao;
    f.Base<MacaoEnterClick>();
    f.Field("_clickContent", &T::_clickContent);
    f.Field("_at08", &T::_at08);
}

QV_COMPONENT(AT_08_EnterClick_Macao);
