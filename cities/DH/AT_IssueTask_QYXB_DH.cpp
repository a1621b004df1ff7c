#include "cities/DH/AT_IssueTask_QYXB_DH.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(AT_IssueTask_QYXB_DH);
