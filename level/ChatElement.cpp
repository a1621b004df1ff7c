#include "level/ChatElement.h"
