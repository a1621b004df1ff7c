/*
 * Wraps the sound, level, tap box, sprite and pop-up calls the puzzles repeat. The steps keep no
 * state of their own, and those that go through a manager do nothing or give null when it is
 * absent.
 */
#include "cities/TWG/PuzzleSteps_TWG.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTween.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/AT_TaskItem.h"

namespace twgpuzzle {

void PlayItemClick() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
}

// Null without a level, so callers must test the result.
PassCollectBox* Bar() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    return level ? level->CollectBox() : nullptr;
}

void SetBox(AT_TaskItem* item, bool on) {
    if (!item) return;
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(on);
}

// Reads and writes the alpha alone, so the tint stays; a fade starts from the present opacity, not
// from full.
engine::Tween FadeSprite(engine::SpriteRenderer* sr, float alpha, float seconds) {
    return engine::tween::To(
        sr, [](const engine::SpriteRenderer& s) { return s.color.a; },
        [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, alpha, seconds);
}

void SetAlpha(engine::SpriteRenderer* sr, float alpha) {
    if (sr) sr->color.a = alpha;
}

void ShowFail(const std::string& reason, int souID, std::function<void()> then) {
    ShowPanelFail(reason, souID, std::move(then));
}

}  // namespace twgpuzzle
