#pragma once

#include <cstdint>
#include <string_view>

#include "data/LocalSaveStruct.h"

// The loaded save as the cloud-save decision sees it.
struct LocalSaveState {
    int64_t time = 0;        // the save's time stamp (PlayerBasic time)
    bool isNewPhone = true;  // no save was stamped on this device (DataManager::isNewPhone)
};

enum class CloudSaveChoice {
    Adopt,  // the server's copy replaces the loaded save
    Keep,   // the loaded save stays, and start-up goes on
    Retry,  // the retry box: nothing usable, and no progress of our own to go on with
};

struct CloudSaveDecision {
    CloudSaveChoice choice = CloudSaveChoice::Keep;
    LocalSaveStruct copy;  // the server's copy, read whole; meaningful only for Adopt
};

// The cloud-save reply against the loaded save, without network or files.
// The keep-or-take rule comes first; only a copy the rule would take is then
// read, and only a copy that reads without a single member error is adopted.
// A copy that would be taken but does not read is refused: the loaded save
// is kept when it has progress (it was stamped on this device), the retry
// box shows on a fresh one. A reply that is not a JSON object counts as
// "isUseNetData" false and "saveTime" 0 with no copy. Logs the rule's lines.
CloudSaveDecision DecideCloudSave(std::string_view replyText, const LocalSaveState& local);
