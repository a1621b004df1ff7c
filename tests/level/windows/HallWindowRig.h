#pragma once

// The hall's window factory over a temporary content folder of window
// templates, on the four layer containers of a hall canvas, with the run's
// managers of a level test around it.

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/support/RepoRoot.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/level/LevelHubRig.h"

namespace hallwindows {

namespace sb = qvtest::scene;

// Ids of the parts every window template gives: its back button and body.
inline constexpr int kBackId = 90;
inline constexpr int kMainId = 91;

// A window of `type` on `layer`: a stretched rect placed off its container
// at scale 2 (the factory must undo both), with "main" and a back button
// (unless `withBack` is false), `fields` and `children` of its own.
inline std::string WindowTemplate(
    const std::string& type, int layer,
    std::vector<std::pair<std::string, engine::JsonValue>> fields = {},
    const std::vector<sb::Obj>& children = {}, bool withBack = true) {
    sb::Comp window(type);
    window.Field("_layer", layer).Field("_mainObj", sb::Ref(kMainId));
    if (withBack) window.Field("_btnBack", sb::Ref(kBackId));
    for (auto& [name, value] : fields) window.Field(name, value);
    sb::Obj root = sb::Ui(type, {window},
                          sb::Members({{"anchorMin", sb::List(0.5, 0.5)},
                                       {"anchorMax", sb::List(0.5, 0.5)},
                                       {"anchoredPosition", sb::List(30, 40)},
                                       {"sizeDelta", sb::List(100, 100)}}))
                       .Scale(2, 2, 1)
                       .Child(sb::Ui("main").Id(kMainId));
    if (withBack) root.Child(sb::Ui("btn_Back", {sb::Comp("Button").Id(kBackId)}));
    root.Children(children);
    return sb::Template(root).Dump();
}

// The pop-up tip: a panel with its canvas group and text, and the
// animation that moves them; the four ids are the caller's.
inline std::string ToastTemplate(int textId, int aniId, int panelId, int groupId) {
    return WindowTemplate("TipsPopUpsWindow", 2,
                          {{"_infoContent", sb::Ref(textId)}, {"_itemAni", sb::Ref(aniId)}},
                          {sb::Ui("panel", {sb::Comp("UiGroup").Id(groupId)})
                               .Id(panelId)
                               .Child(sb::Ui("txt", {sb::Comp("Text").Id(textId)})),
                           sb::Obj("ani").With(sb::Comp("TipsPopUpsWindowAni")
                                                   .Id(aniId)
                                                   .Field("_mainTransform", sb::Ref(panelId))
                                                   .Field("_cavasGroup", sb::Ref(groupId)))},
                          false);
}

// A button whose first child carries its label.
inline sb::Obj LabelledButton(const std::string& name, int buttonId) {
    return sb::Ui(name, {sb::Comp("Button").Id(buttonId)}).Child(sb::Ui("txt", {sb::Comp("Text")}));
}

// The dialog on `layer`: its message, cancel and confirm buttons (labels on
// their first child), info and TV pictures; the five ids are the caller's.
inline std::string TipsTemplate(int layer, int textId, int cancelId, int confirmId, int infoId,
                                int tvId) {
    return WindowTemplate(
        "TipsWindow", layer,
        {{"_mainContent", sb::Ref(textId)},
         {"_btnCancel", sb::Ref(cancelId)},
         {"_btnConfirm", sb::Ref(confirmId)},
         {"_infoimg", sb::Ref(infoId)},
         {"_tvImg", sb::Ref(tvId)}},
        {sb::Ui("txt", {sb::Comp("Text").Id(textId)}), LabelledButton("btn_Cancel", cancelId),
         LabelledButton("btn_Confirm", confirmId),
         sb::Ui("img_Info", {sb::Comp("Image").Id(infoId)}),
         sb::Ui("img_Tv", {sb::Comp("Image").Id(tvId)})});
}

class HallWindowTest : public levelhub::LevelHubTest {
protected:
    // Writes the templates (key "Hall/<name>") before the catalog is built.
    virtual void WriteWindows() {}
    void PutWindow(const std::string& name, const std::string& doc) {
        Put("resources/Hall/" + name + ".json", doc);
    }

    void WriteContent() override {
        LevelHubTest::WriteContent();
        WriteWindows();
    }
    void SetUp() override {
        LevelHubTest::SetUp();
        engine::Node* canvas = engine::Node::Create("Canvas_Hall");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::UiRect>();
        factory_ = canvas->AddComponent<HallRoomWindowFactory>();
        for (int i = 0; i < HallRoomWindowFactory::kLayerCount; ++i) {
            engine::Node* layer = engine::Node::Create("Layer" + std::to_string(i), canvas);
            factory_->_windowLayers.push_back(layer->AddComponent<engine::UiRect>());
        }
        StepFrames(1);
    }
    engine::Node* Layer(int i) { return factory_->_windowLayers[i]->GetNode(); }

    HallRoomWindowFactory* factory_ = nullptr;
};

}  // namespace hallwindows
