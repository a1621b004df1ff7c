#include "cities/NMG/AT_IssueTask_LTGD_NMG.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(AT_IssueTask_LTGD_NMG);
