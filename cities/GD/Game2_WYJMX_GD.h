#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Task03_WYJMX_GD;
class Game2_Ball_WYJMX_GD;

// The eight balls (gameID 2): a row of eight places by ball id and, once a
// visit, at most two of the balls not yet collected on offer. A collected
// ball fills its place and is written at once to the city's record
// ("clickList", the ids in collection order joined by ","). The eighth
// shows the task's souvenir in the scene.
class Game2_WYJMX_GD : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game2_WYJMX_GD>& f);

    static constexpr const char* kClickListKey = "clickList";
    static constexpr int kBalls = 8;
    static constexpr float kGrowSeconds = 0.35f;

    // The offer of the visit, made at the first opening.
    void InitPanel() override;
    void ClickQiu(int id);
    void JudgeIsSUC();
    // The ids in the text of the record's "clickList" ("" reads as none; a
    // piece that is no number is left out, logged).
    static std::vector<int> ReadClickList(const std::string& text);

    std::vector<int> collectID;
    std::vector<int> unCollectID;
    int levelID = 0;
    engine::Handle<AT_Task03_WYJMX_GD> task;
    std::vector<engine::Handle<engine::Image>> image_Items;
    std::vector<engine::SpritePtr> sprite_Qiu;
    std::vector<engine::Handle<Game2_Ball_WYJMX_GD>> balls;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    void Offer(int ball, int id);
};
