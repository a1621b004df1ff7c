/*
 * Shows the content check's progress reports in a slider and a line of text. OnCreate looks for an
 * AssetChecker if no field value supplied one, subscribes OnUpdate to its progress event and hides
 * the node, and OnDestroy drops the subscription. _isShowed records whether the node is visible,
 * so that only the first report after a hide calls Show.
 */
#include "foundation/startup/AssetUpdaterView.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"

void AssetUpdaterView::Describe(engine::Fields<AssetUpdaterView>& f) {
    f.Field("_img_Process", &AssetUpdaterView::_img_Process);
    f.Field("_tex_Process", &AssetUpdaterView::_tex_Process);
    f.Field("_assetChecker", &AssetUpdaterView::_assetChecker);
}

void AssetUpdaterView::OnCreate() {
    if (!_assetChecker) _assetChecker = engine::FindObjectOfType<AssetChecker>(true);
    if (AssetChecker* checker = _assetChecker.Get()) {
        subscription_ = checker->OnAssetProcessUpdate.Add(
            engine::Guard(this, [this](float p, std::string info) { OnUpdate(p, info); }));
    }
    _isShowed = false;
    PXUtils::Hide(GetNode());
}

void AssetUpdaterView::OnStart() {
    // The view is hidden until something reports, and its first frame comes
    // after that report: showing it empty then would wipe the report's text.
    if (!_isShowed) OnUpdate(0, "");
}

void AssetUpdaterView::OnDestroy() {
    // subscription_ stays 0 when OnCreate found no checker, and then there is nothing to remove.
    if (AssetChecker* checker = _assetChecker.Get(); checker && subscription_)
        checker->OnAssetProcessUpdate.Remove(subscription_);
}

void AssetUpdaterView::OnUpdate(float process, const std::string& info) {
    // Exactly -1 is the hide signal; its text is ignored and the bar keeps its last value.
    if (process == -1) {
        PXUtils::Hide(GetNode());
        _isShowed = false;
        return;
    }
    if (!_isShowed) {
        PXUtils::Show(GetNode());
        _isShowed = true;
    }
    if (engine::Text* t = _tex_Process.Get()) t->SetText(info);
    if (engine::Slider* s = _img_Process.Get()) s->SetValue(process);
}

QV_COMPONENT(AssetUpdaterView);
