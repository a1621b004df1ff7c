/*
 * Exposes the door's element and panel id to content, on top of what MacaoEnterClick already
 * describes.
 */
#include "cities/Macao/At_13_EnterClick_Macao.h"

#include "engine/content/ComponentTypes.h"

void At_13_EnterClick_Macao::Describe(engine::Fields<At_13_EnterClick_Macao>& f) {
    using T = At_13_EnterClick_Macao;
    f.Base<MacaoEnterClick>();
    f.Field("_elementContent", &T::_elementContent);
    f.Field("_enterTCID", &T::_enterTCID);
}

QV_COMPONENT(At_13_EnterClick_Macao);
