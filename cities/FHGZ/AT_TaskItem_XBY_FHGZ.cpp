/*
 * Describes the duck through its base's fields and implements its ordinary tap.
 */
#include "cities/FHGZ/AT_TaskItem_XBY_FHGZ.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_XBY_FHGZ::Describe(engine::Fields<AT_TaskItem_XBY_FHGZ>& f) {
    f.Base<AT_TaskItem>();
}

void AT_TaskItem_XBY_FHGZ::OpenAction() {
    // The qualified name picks ChatElement's version, past any override.
    ChatElement::OnClickChat();
}

QV_COMPONENT(AT_TaskItem_XBY_FHGZ);
