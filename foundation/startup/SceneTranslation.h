#pragma once

#include <string_view>

// Every change of scene: the target's name goes to the preference
// "LoadName" and the built-in scene "loading" takes over, replacing the
// current scenes at the end of the frame.
class SceneTranslation {
public:
    static constexpr const char* kLoadingScene = "loading";
    // The preference naming the scene the loading scene goes on to.
    static constexpr const char* kLoadNameKey = "LoadName";

    static void LoadScene(std::string_view sceneName);
};
