#include "level/minigames/SceneGamePanelMananger.h"

#include "engine/core/Log.h"

void SceneGamePanelMananger::Init(bool isTestTC) {
    gameZheZhao = GetNode()->ChildCount() > 0 ? GetNode()->GetChild(0) : nullptr;
    if (engine::Node* mask = gameZheZhao.Get()) mask->SetActive(isTestTC);
}

void SceneGamePanelMananger::OpenGame(int gameID) {
    // No panel opens, so the shared mask stays as it was.
    GetGame(gameID);
}

void SceneGamePanelMananger::CloseAllGame() {}

BaseGamePanel* SceneGamePanelMananger::GetGame(int gameID) {
    engine::Log::Error(TypeName() + ": 未找到GameID:" + std::to_string(gameID));
    return nullptr;
}

bool SceneGamePanelMananger::GetIsHaveTcOpen() const {
    engine::Node* mask = gameZheZhao.Get();
    return mask && mask->ActiveSelf();
}
