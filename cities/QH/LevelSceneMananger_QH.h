#pragma once

#include <string_view>

#include "engine/content/FieldKinds.h"
#include "level/LevelSceneMananger.h"

// Qinghai's level manager: the keeper of two counters that outlast a visit,
// in the city's level record beside whatever else it holds: "ShowTimes"
// (the sandstorm story's stage) and "TestTimes" (experiments passed).
class LevelSceneMananger_QH : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelSceneMananger_QH>& f);

    static constexpr std::string_view kShowTimesKey = "ShowTimes";
    static constexpr std::string_view kTestTimesKey = "TestTimes";
    // What a counter reads when absent, not a number, or without a record.
    static constexpr int kNone = -1;

    void SetData(int showTimes);
    int GetData() const;
    void SetData1(int testTimes);
    int GetData1() const;

private:
    // A write into an empty record stores the number as text (the record
    // becomes {"K":"n"}); into any other a number, every other member kept.
    // A record that does not parse counts as empty. The level's copy of the
    // text is read again at once.
    void Write(std::string_view key, int value);
    int Read(std::string_view key) const;
};
