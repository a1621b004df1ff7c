#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "level/tasks/AT_TaskItem.h"

// One light of the colour tap game: once played it flashes again and again
// after waits of 1 to 4 s, each flash in colour 1 (tap it) with one chance in
// three, else colour 0 (never tap it). It is tappable only while it shows.
class AT_TaskItem_YSJXD_HYS : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_YSJXD_HYS>& f);

    static constexpr int kMinWait = 1;  // seconds, whole
    static constexpr int kMaxWait = 5;  // excluded
    static constexpr float kFadeSeconds = 0.5f;

    void OnStart() override;

    void Play();
    void Stop();

    int colorIndex = 0;
    std::vector<engine::SpritePtr> redAndGreenSpr;  // colour 0, colour 1
    std::array<int, 4> randTime{};
    int index = 0;
    bool isStop = false;

    // A flash is under way (fading in or out).
    bool IsFlashing() const { return flashing_; }
    // The light's current opacity.
    float Alpha();

private:
    void DrawTimes();
    void RandomRedAndGreen();
    void Flash();
    void SetAlpha(float a);
    void SetBox(bool on);

    engine::Tween wait_;
    bool flashing_ = false;
};
