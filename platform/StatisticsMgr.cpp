/*
 * Reduces three ways of reporting an event to one call on the SDK bridge. The one- and
 * three-argument forms only supply the count text and pass it to the two-argument form, which
 * looks up the bridge and drops the event with a warning when there is none.
 */
#include "platform/StatisticsMgr.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "platform/SDKMananger.h"

void StatisticsMgr::SetEvent(std::string_view eventID) {
    SetEvent(eventID, "-1");
}

void StatisticsMgr::SetEvent(std::string_view eventID, std::string_view countInfo) {
    SDKMananger* sdk = SDKMananger::Instance();
    if (!sdk) {
        engine::Log::Warning("StatisticsMgr: no SDKMananger; event " + std::string(eventID) +
                             " dropped");
        return;
    }
    sdk->SetEvent(eventID, countInfo);
}

void StatisticsMgr::SetEvent(std::string_view eventID, std::string_view Type,
                             std::string_view Count) {
    std::string countInfo;
    countInfo.reserve(Type.size() + 1 + Count.size());
    // Type "1" and Count "0" give "1/0", as TaskProxy sends for gold from a VIP claim.
    countInfo.append(Type).append("/").append(Count);
    SetEvent(eventID, countInfo);
}

QV_COMPONENT(StatisticsMgr);
