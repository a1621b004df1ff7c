/*
 * Runs one lane's drop clock while its game is started. When the wait ends it draws a random type,
 * gives it to the next child's drop component, puts the matching sprite on that child's image and
 * shows it; the child then falls by its own update. OnCreate fills the image and drop lists side
 * by side, and one index walks both, so they must keep equal lengths.
 */
#include "cities/HZ/TC_DropMgr_BQLJS_HZ.h"

#include "cities/HZ/TC_Drop_BQLJS_HZ.h"
#include "cities/HZ/TC_Game2_BQLJS_HZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"

void TC_DropMgr_BQLJS_HZ::Describe(engine::Fields<TC_DropMgr_BQLJS_HZ>& f) {
    using T = TC_DropMgr_BQLJS_HZ;
    f.Field("tC_Game2_BQLJS_HZ", &T::tC_Game2_BQLJS_HZ);
    f.Field("posIndex", &T::posIndex);
    f.Field("timer", &T::timer);
    f.Field("dealyTime", &T::dealyTime);
}

void TC_DropMgr_BQLJS_HZ::OnCreate() {
    fourImages.clear();
    tC_Drop_BQLJS_HZs.clear();
    for (int i = 0; i < GetNode()->ChildCount() && i < 4; ++i) {
        engine::Node* child = GetNode()->GetChild(i);
        fourImages.emplace_back(child->GetComponent<engine::Image>());
        tC_Drop_BQLJS_HZs.emplace_back(child->GetComponent<TC_Drop_BQLJS_HZ>());
    }
    // Kept because dealyTime is counted down and then reused for the interval; ReSetElement takes
    // the start delay back from here.
    _timer = dealyTime;
}

void TC_DropMgr_BQLJS_HZ::OnUpdate() {
    TC_Game2_BQLJS_HZ* game = tC_Game2_BQLJS_HZ.Get();
    if (!game || !game->isStartGame || fourImages.empty()) return;
    if (dealyTime > 0) {
        dealyTime -= engine::Time::DeltaTime();
        return;
    }
    dealyTime = timer;
    randomIndex = engine::Random::Int(0, game->SpriteCount());
    const size_t at = static_cast<size_t>(index);
    if (TC_Drop_BQLJS_HZ* drop = tC_Drop_BQLJS_HZs[at].Get()) {
        drop->foodType = randomIndex;
        // Arms the child for one catch again, since its last catch cleared the flag.
        drop->isOnlyOne = true;
    }
    if (engine::Image* image = fourImages[at].Get()) {
        if (randomIndex < game->SpriteCount())
            image->SetSprite(game->sprites[static_cast<size_t>(randomIndex)]);
        image->SetNativeSize();
        image->GetNode()->SetActive(true);
    }
    index = (index + 1) % static_cast<int>(fourImages.size());
}

void TC_DropMgr_BQLJS_HZ::ReSetElement() {
    index = 0;
    dealyTime = _timer;
    for (const auto& h : fourImages) {
        engine::Image* image = h.Get();
        if (!image || !image->GetNode()->ActiveSelf()) continue;
        image->GetNode()->SetActive(false);
        image->GetNode()->SetLocalPosition({0, 0, 0});
    }
}

QV_COMPONENT(TC_DropMgr_BQLJS_HZ);
