#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// The level's special-product info card. Least form for now: it shows and
// closes, running the caller's action; the product's picture and texts come
// with the full card.
//
// Template: <root> CollectInfoTC_Level; children "main" (with a Button bound
// to Z_BtnClick_CLoseWindow) and "zhezhao".
class CollectInfoTC_Level : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CollectInfoTC_Level>& f) {
        f.Field("main", &CollectInfoTC_Level::main);
        f.Field("zhezhao", &CollectInfoTC_Level::zhezhao);
    }

    void OnCreate() override;

    // `specialID` is the relative product id.
    void OpenWindow(int specialID, std::function<void()> callBack);
    void Z_BtnClick_CLoseWindow();
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    int nowSpecialID = -1;
    std::function<void()> callBack;
};
