#include "tests/cities/LN/LNSceneFixture.h"

#include "data/DataManager.h"
#include "engine/ui/Image.h"

namespace lnscene {

void LNSceneTest::Visit(std::initializer_list<int> finished, const std::string& record,
                        uint64_t seed) {
    Finished(finished);
    SetRecord(record);
    LoadShipped(seed);
}

std::string LNSceneTest::Record() const {
    return DataManager::Instance()->BaseIDGetLevelData(kCityID)->levelInfo;
}

void LNSceneTest::SetRecord(const std::string& record) {
    DataManager::Instance()->BaseIDGetLevelData(kCityID)->levelInfo = record;
}

bool LNSceneTest::Press(const std::string& path) {
    auto* image = Get<engine::Image>(path);
    return (!image || image->RaycastTarget()) && PressAt(path);
}

bool LNSceneTest::FailureOpen() {
    ChallangeFailTC* fail = Failure();
    return fail && fail->IsOpen();
}

}  // namespace lnscene
