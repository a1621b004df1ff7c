/*
 * Puts a pair of digit sprites on two images, skipping an image that isn't there.
 */
#include "cities/HHL/Game5_HaiBao_Num_HHL.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/ui/Image.h"

void Game5_HaiBao_Num_HHL::Describe(engine::Fields<Game5_HaiBao_Num_HHL>& f) {
    f.Field("img_LN", &Game5_HaiBao_Num_HHL::img_LN).OrFind("img_LN");
    f.Field("img_RN", &Game5_HaiBao_Num_HHL::img_RN).OrFind("img_RN");
}

namespace {

void Put(engine::Image* img, engine::SpritePtr sp) {
    if (!img) return;
    img->SetSprite(std::move(sp));
    // Resized after the swap, so that the image takes the new digit's own size and doesn't stretch
    // it to the previous one's.
    img->SetNativeSize();
}

}  // namespace

void Game5_HaiBao_Num_HHL::ShowNum(engine::SpritePtr l, engine::SpritePtr r) {
    Put(img_LN.Get(), std::move(l));
    Put(img_RN.Get(), std::move(r));
}

QV_COMPONENT(Game5_HaiBao_Num_HHL);
