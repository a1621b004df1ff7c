#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/startup/AssetChecker.h"

// The start screen's progress bar and line of text, for the start-up flows
// and the content check. Hidden until the first report; a report of -1
// hides it again.
class AssetUpdaterView : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AssetUpdaterView>& f);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    using engine::Behaviour::OnUpdate;
    void OnUpdate(float process, const std::string& info);

    engine::Handle<engine::Slider> _img_Process;
    engine::Handle<engine::Text> _tex_Process;
    engine::Handle<AssetChecker> _assetChecker;
    bool _isShowed = false;

private:
    engine::Callback<float, std::string>::Id subscription_ = 0;
};
