#pragma once

#include <string_view>

#include "foundation/MonoSingleton.h"

// The one way features report analytics events. The SDK bridge wraps each
// event with the player's identifier and hands it to the SDK; nothing is
// queued or retried here.
class StatisticsMgr : public MonoSingleton<StatisticsMgr> {
public:
    // Count text "-1": the event carries no count.
    void SetEvent(std::string_view eventID);
    void SetEvent(std::string_view eventID, std::string_view countInfo);
    // Count text Type + "/" + Count.
    void SetEvent(std::string_view eventID, std::string_view Type, std::string_view Count);
};
