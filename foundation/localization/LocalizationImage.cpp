/*
 * Puts the sprite at the current language's id on the object's image; each failed lookup logs the
 * object's path and returns before the image is touched.
 */
#include "foundation/localization/LocalizationImage.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "foundation/localization/LocalizedTextSource.h"

void LocalizationImage::Describe(engine::Fields<LocalizationImage>& f) {
    f.Field("sprites", &LocalizationImage::sprites);
}

engine::Image* LocalizationImage::GetImage() {
    // The handle reads as null once its image is gone, so the next call searches the object again.
    if (!image) image = GetComponent<engine::Image>();
    return image.Get();
}

void LocalizationImage::Notify() {
    engine::Image* ui = GetImage();
    if (!ui) {
        engine::Log::Error("LocalizationImage: 物体上没有图片组件 路径:" + PXUtils::GetPath(this));
        return;
    }
    LocalizedTextSource* cfg = LocalizedTextSource::Current();
    if (!cfg) {
        engine::Log::Error("LocalizationImage: 没有CFGMananger 路径:" + PXUtils::GetPath(this));
        return;
    }
    // The id is used directly as the index: with 3 sprites, ids 0 to 2 can be shown, while 3 or -1
    // logs the error.
    int id = cfg->GetNowLanguageID();
    // An empty entry counts as missing, like one beyond the list.
    if (id < 0 || static_cast<size_t>(id) >= sprites.size() || !sprites[id]) {
        engine::Log::Error("没有找到此语言对应的图片，语言ID:" + std::to_string(id) +
                           ",物体路径：" + PXUtils::GetPath(this));
        return;
    }
    ui->SetSprite(sprites[id]);
}

QV_COMPONENT(LocalizationImage);
