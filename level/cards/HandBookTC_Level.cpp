/*
 * Fills, shows and hides the level's handbook. OnCreate fixes the cell lists, the first OpenWindow
 * runs Init for the texts and product cells, and every opening runs InitSouvenir, so a souvenir
 * taken since the last one loses its lock. A cell's place in its list is its city-relative id.
 * There are two ways out: the button handlers hide the window at once, while CloseWindow shrinks
 * it first.
 */
#include "level/cards/HandBookTC_Level.h"

#include "data/CFGMananger.h"
#include "data/MapCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/cards/HandBook_CollectItem.h"
#include "level/cards/HandBook_SouItem.h"
#include "level/popups/PopupParts.h"

void HandBookTC_Level::Describe(engine::Fields<HandBookTC_Level>& f) {
    f.Field("main", &HandBookTC_Level::main).OrFind("main");
    f.Field("zhezhao", &HandBookTC_Level::zhezhao).OrFind("zhezhao");
    f.Field("txt_Title", &HandBookTC_Level::txt_Title).OrFind("main/txt_Title");
    f.Field("txt_FootInfo", &HandBookTC_Level::txt_FootInfo).OrFind("main/txt_FootInfo");
    f.Field("specialItem", &HandBookTC_Level::specialItem);
    f.Field("souvenirItem", &HandBookTC_Level::souvenirItem);
    f.Method("Z_BtnCLick_CloseWindow", &HandBookTC_Level::Z_BtnCLick_CloseWindow);
}

namespace {

// Authored cells, or else the cells found under `path`, in child order.
template <class T>
void FindCells(std::vector<engine::Handle<T>>& cells, engine::Node* root, const char* path) {
    // A list already filled in the template is left as it is. Children without the component are
    // skipped and take no index, so they do not shift the ids of the cells after them.
    if (!cells.empty() || !root) return;
    engine::Node* parent = root->Find(path);
    if (!parent) return;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (T* cell = parent->GetChild(i)->GetComponent<T>()) cells.emplace_back(cell);
}

}  // namespace

void HandBookTC_Level::OnCreate() {
    engine::Node* root = GetNode();
    // The lists are read once, here. A locked cell later moves within its row, but its index in
    // the list, and so the id it stands for, stays the same.
    FindCells(specialItem, root, "main/special");
    FindCells(souvenirItem, root, "main/souvenir");
}

void HandBookTC_Level::OpenWindow() {
    if (engine::Node* window = main.Get()) {
        // CloseWindow leaves the window at scale 0, or still shrinking when it is reopened within
        // the half second. Without the kill and the reset, the window would open invisible or go
        // on shrinking.
        engine::tween::KillTweens(window);
        window->SetLocalScale({1, 1, 1});
    }
    if (!isInit) Init();
    InitSouvenir();
    popup::SetShown(main, true);
    popup::SetShown(zhezhao, true);
}

void HandBookTC_Level::Init() {
    // Set before the work, so a failed table lookup is not tried again at the next opening.
    isInit = true;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    const int city = level ? level->levelID : 0;
    CFGMananger* cfgs = CFGMananger::Instance();

    const MapCFG* row = nullptr;
    auto* maps = cfgs ? cfgs->GetGameCFG<MapCFGDataAsset>() : nullptr;
    // With a city outside the table, row stays null: the title becomes empty and the footer shows
    // a threshold of 0.
    if (maps && city >= 0 && city < static_cast<int>(maps->_mapCfgs.size()))
        row = &maps->_mapCfgs[static_cast<size_t>(city)];
    else
        engine::Log::Error("HandBookTC_Level: 未找到地图配置！id:" + std::to_string(city));

    std::string font;
    if (cfgs) {
        const int ids[] = {20051, 20052};
        LocalizedTexts texts = cfgs->GetDynamicText(ids);
        // An empty or absent translation keeps the default wording already in info.
        for (size_t i = 0; i < info.size() && i < texts.texts.size(); ++i)
            if (!texts.texts[i].empty()) info[i] = texts.texts[i];
        font = texts.font;
    }
    if (engine::Text* foot = txt_FootInfo.Get()) {
        if (!font.empty()) foot->SetFontName(font);
        // The number goes between the two halves: a threshold of 5 with the default wording gives
        // "收集5个纪念品可招人代购".
        foot->SetText(info[0] + std::to_string(row ? row->_unlockThreshold : 0) + info[1]);
    }
    if (engine::Text* title = txt_Title.Get()) {
        if (!font.empty()) title->SetFontName(font);
        title->SetText(row ? row->_mapName : std::string());
    }

    for (size_t i = 0; i < specialItem.size(); ++i) {
        HandBook_CollectItem* cell = specialItem[i].Get();
        if (!cell) continue;
        // The list index is the relative id, and a city has 8 products: cell 3 in city 2 gets 3 +
        // 2 * 8 = 19. An empty handle is skipped without shifting the others.
        const int relative = static_cast<int>(i);
        cell->Init(level ? level->BaseIdGetCollectSprite(relative) : nullptr, false,
                   relative + city * 8);
        cell->InitBtn();
    }
}

void HandBookTC_Level::InitSouvenir() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    const int city = level ? level->levelID : 0;
    for (size_t i = 0; i < souvenirItem.size(); ++i) {
        HandBook_SouItem* cell = souvenirItem[i].Get();
        if (!cell) continue;
        const int relative = static_cast<int>(i);
        // Without a level manager nothing counts as taken, so every souvenir cell is drawn locked.
        const bool taken = level && level->BaseIDGetAchieveIsComplete(relative);
        // Souvenirs come 15 to a city: cell 4 in city 2 gets 4 + 2 * 15 = 34.
        cell->Init(level ? level->BaseIDGetAchieveSprite(relative) : nullptr, !taken,
                   relative + city * 15);
        cell->InitBtn();
    }
    engine::Log::Info("初始化纪念品");
}

void HandBookTC_Level::Z_BtnCLick_CloseWindow() {
    Z_BtnCLick_CloseWindow(false);
}

// The souvenir cells call this with true, so their tap closes the book without the button sound.
void HandBookTC_Level::Z_BtnCLick_CloseWindow(bool isMute) {
    if (!isMute) AudioSourceManager::Instance()->PlayButtonAudioClip();
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void HandBookTC_Level::CloseWindow() {
    // The mask goes at once and only the window is animated.
    popup::SetShown(zhezhao, false);
    engine::Node* window = main.Get();
    if (!window) return;
    // The window may be destroyed during the half second, so the end step holds a handle and
    // checks it instead of keeping the raw pointer.
    engine::Handle<engine::Node> w(window);
    engine::tween::ScaleTo(window, 0.0f, kCloseSeconds).OnComplete([w] {
        if (engine::Node* n = w.Get()) n->SetActive(false);
    });
}

bool HandBookTC_Level::IsOpen() const {
    return popup::IsShown(main);
}

QV_COMPONENT(HandBookTC_Level);
