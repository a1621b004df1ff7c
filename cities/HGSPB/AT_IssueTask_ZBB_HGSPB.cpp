#include "cities/HGSPB/AT_IssueTask_ZBB_HGSPB.h"

#include "engine/content/ComponentTypes.h"

QV_COMPONENT(AT_IssueTask_ZBB_HGSPB);
