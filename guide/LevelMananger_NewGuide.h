#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"

// The tutorial scene's level: outside the city list, it keeps only the parts
// of a level its two tasks and panels use. It reads no saved level data and
// sets up no hidden items, collection bar or recommend box; the bar, the box
// and the back button are moved off-screen.
class LevelMananger_NewGuide : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelMananger_NewGuide>& f);

    static constexpr float kOffScreenX = -2000;
    static constexpr float kThinkScale = 0.8f;
    static constexpr float kThinkSeconds = 0.5f;

    // Registers, takes level id 0 (with the city list's log line), stills
    // the camera's follow and wheel zoom, closes both entries to taps until
    // the guide shows them, and loads the common resources.
    void OnCreate() override;
    // The base start, then the scene's guide.
    void OnStart() override;

    // Nav 0 while the scene's introduction has not been given.
    void StartNewSceneGuide();
    // Nav 20 (game 0's entry) or 22 (game 1's); nothing without a guide.
    void StartTCGuide(bool isGame0);
    // The think bubbles, entries and fingers of the tasks not yet taken.
    void ShowThinkObject();
    void ShowGoDHButton();
    // The button into the first city.
    void GoToFirstCity();
    // A task was taken: its entry's finger, tap box and think bubble go.
    void HideEntryHints(bool isGame0);

    // After a tutorial panel closed: with both tasks taken the guide leads
    // into the first city (nav 24), else to the other entry (nav 25).
    static void HandOverAfterGame(bool closedGame0);

    engine::Handle<engine::Node> leftFinger;
    engine::Handle<engine::Node> rightFinger;
    engine::Handle<::ElementContent> left_entry;   // game 0
    engine::Handle<::ElementContent> right_entry;  // game 1
    engine::Handle<engine::Node> think_obj1;
    engine::Handle<engine::Node> think_obj2;
    engine::Handle<engine::Node> go_DH_btn;

private:
    void OnCommonResLoaded(engine::LoadHandle& handle);
    void ShowEntry(engine::Node* think, engine::Vec3 scale, ::ElementContent* entry,
                   engine::Node* finger);
};
