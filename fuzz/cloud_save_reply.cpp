// The cloud-save reply, decided against the loaded save at start-up.
#include <cstdint>
#include <limits>
#include <string>

#include "data/LocalSaveStruct.h"
#include "data/SaveJson.h"
#include "engine/json/Fields.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/CloudSaveDecision.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::QuietLogs();
    // The first byte picks the loaded save, the rest is the reply.
    static constexpr int64_t kTimes[] = {0, 1, 1700000000, std::numeric_limits<int64_t>::max()};
    const uint8_t pick = size ? data[0] : 0;
    const LocalSaveState local{kTimes[(pick >> 1) & 3], (pick & 1) != 0};
    const std::string_view reply = qvfuzz::Text(data, size).substr(size ? 1 : 0);

    const CloudSaveDecision d = DecideCloudSave(reply, local);
    const std::string copy = engine::ToJson(d.copy);
    switch (d.choice) {
        case CloudSaveChoice::Adopt: {
            // Only a copy that reads whole is taken, and it writes back the same.
            LocalSaveStruct again;
            const engine::FieldErrors errors = ReadSaveJson(copy, again);
            FUZZ_CHECK(errors.Empty(), "an adopted copy does not read back: " + errors.Text());
            FUZZ_CHECK(engine::ToJson(again) == copy, "the adopted copy changed on the way back");
            break;
        }
        case CloudSaveChoice::Retry:
            FUZZ_CHECK(local.isNewPhone, "a save with progress was held up by the server's copy");
            [[fallthrough]];
        case CloudSaveChoice::Keep:
            FUZZ_CHECK(copy == engine::ToJson(LocalSaveStruct()), "a refused copy was handed on");
            break;
    }
    const CloudSaveDecision again = DecideCloudSave(reply, local);
    FUZZ_CHECK(again.choice == d.choice && engine::ToJson(again.copy) == copy,
               "deciding the same reply twice differs");
    return 0;
}
