#include "cities/FHGZ/AT_TaskItem_XBY_FHGZ.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_XBY_FHGZ::OpenAction() {
    ChatElement::OnClickChat();
}

QV_COMPONENT(AT_TaskItem_XBY_FHGZ);
