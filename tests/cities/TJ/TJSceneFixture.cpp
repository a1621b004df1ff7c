#include "tests/cities/TJ/TJSceneFixture.h"

#include <cmath>

#include "data/DataManager.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"

namespace tjscene {

void TJSceneTest::SetRecord(const std::string& record) {
    DataManager::Instance()->BaseIDGetLevelData(kCityID)->levelInfo = record;
}

std::string TJSceneTest::Record() const {
    return DataManager::Instance()->BaseIDGetLevelData(kCityID)->levelInfo;
}

std::vector<std::string> TJSceneTest::Bubbles() {
    std::vector<std::string> out;
    LevelSceneMananger* level = Level();
    for (engine::Node* layer : {level->ChatModelMidTran(), level->ChatModelTopTran()}) {
        for (int i = 0; layer && i < layer->ChildCount(); ++i) {
            engine::Node* n = layer->GetChild(i);
            NormalChatModel* b = n->GetComponent<NormalChatModel>();
            if (!b || !n->ActiveInHierarchy() || !b->txt_Content) continue;
            std::string line = b->txt_Content->GetText();
            std::erase(line, '\n');
            out.push_back(line);
        }
    }
    return out;
}

bool TJSceneTest::Sized(const std::string& path) {
    engine::Node* n = At(path);
    if (!n) return false;
    const engine::Vec3 s = n->LossyScale();
    return std::abs(s.x) > 1e-5f && std::abs(s.y) > 1e-5f;
}

bool TJSceneTest::PressButton(const std::string& path) {
    engine::Node* n = At(path);
    auto* button = n ? n->GetComponent<engine::Button>() : nullptr;
    auto* image = n ? n->GetComponent<engine::Image>() : nullptr;
    if (!button || !n->ActiveInHierarchy() || (image && !image->RaycastTarget()) || !Sized(path))
        return false;
    return PressAt(path);
}

bool TJSceneTest::TapBox(const std::string& path) {
    engine::Node* n = At(path);
    auto* box = n ? n->GetComponent<engine::BoxCollider2D>() : nullptr;
    auto* content = n ? n->GetComponent<::ElementContent>() : nullptr;
    if (!box || !content || !box->Enabled() || !n->ActiveInHierarchy() || !Sized(path))
        return false;
    content->Click(false);
    return true;
}

}  // namespace tjscene
