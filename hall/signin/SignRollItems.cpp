/*
 * Rolls a column of cells downwards and brings it to rest on a given result. After Init has
 * stacked the cells, StartRoll begins the motion and OnUpdate moves them each frame, speeding up
 * to maxspeed. EndRoll only raises a flag; the next Recycle sees it and starts the slowdown. When
 * that tween ends, Settle writes the result and glides the cells into place, and the last one
 * reports through callBack.
 */
#include "hall/signin/SignRollItems.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Image.h"

void SignRollItems::Describe(engine::Fields<SignRollItems>& f) {
    using S = SignRollItems;
    f.Field("txt_Days", &S::txt_Days);
    f.Field("daysGroup", &S::daysGroup);
    f.Field("obj_suo", &S::obj_suo);
    f.Field("items", &S::items);
    f.Field("startSpeed", &S::startSpeed);
    f.Field("speed_Add", &S::speed_Add);
    f.Field("maxspeed", &S::maxspeed);
    f.Field("stopTime", &S::stopTime);
}

void SignRollItems::Init(int _index, std::function<void(int)> _callBack) {
    index = _index;
    callBack = std::move(_callBack);
    for (size_t k = 0; k < items.size(); ++k) {
        RollingItem* cell = items[k].Get();
        if (!cell) continue;
        // Stacks the cells upwards from 0, so three of them stand at 0, 62 and 124.
        cell->SetPos(0, static_cast<float>(k) * kPitch);
        cell->SetNum("0");
    }
}

void SignRollItems::SetNum(int n) {
    for (const auto& h : items)
        if (RollingItem* cell = h.Get()) cell->SetNum(std::to_string(n));
}

void SignRollItems::SetDi(engine::SpritePtr sprite) {
    // The background is looked up by node name, so renaming "di" would leave its sprite unchanged.
    engine::Node* di = GetNode()->Find("di");
    engine::Image* image = di ? di->GetComponent<engine::Image>() : nullptr;
    if (image) image->SetSprite(std::move(sprite));
}

void SignRollItems::SetDays(const std::string& text, bool isLock) {
    if (txt_Days) txt_Days->SetText(text);
    if (daysGroup) daysGroup->SetAlpha(isLock ? 0.5f : 1);
    if (obj_suo) obj_suo->SetActive(isLock);
}

void SignRollItems::SetFont(const std::string& font) {
    if (txt_Days && !font.empty()) txt_Days->SetFontName(font);
}

void SignRollItems::StartRoll(std::string _result) {
    result = std::move(_result);
    rollmodel_list.clear();
    // Takes the order of items as lowest first, which matches the heights given by Init; empty
    // handles are left out.
    for (const auto& h : items)
        if (RollingItem* cell = h.Get()) rollmodel_list.push_back(cell);
    canstoproll = false;
    isroll = true;
    addroll = true;
    speed = startSpeed;
}

void SignRollItems::EndRoll() {
    // Ends the speeding up as well, since Recycle will not begin the stop while addroll is set.
    addroll = false;
    canstoproll = true;
}

void SignRollItems::OnUpdate() {
    if (!isroll || rollmodel_list.empty()) return;
    for (RollingItem* cell : rollmodel_list) {
        const engine::Vec2 p = cell->Pos();
        cell->SetPos(p.x, p.y - speed);
    }
    // One cell at most is recycled per frame, which is enough while a frame's step is smaller than
    // the pitch, as 8 is against 62.
    if (rollmodel_list.front()->Pos().y < -kPitch) Recycle();
    if (addroll) {
        // With the default values the climb from 1 to 8 in steps of 0.05 takes about 140 frames.
        speed += speed_Add;
        if (speed >= maxspeed) {
            speed = maxspeed;
            addroll = false;
        }
    }
}

void SignRollItems::Recycle() {
    RollingItem* front = rollmodel_list.front();
    rollmodel_list.erase(rollmodel_list.begin());
    const engine::Vec2 last =
        rollmodel_list.empty() ? engine::Vec2{} : rollmodel_list.back()->Pos();
    // Placed from the current top cell, not at a fixed height, so the overshoot does not open a
    // gap: cells at -63, -1 and 61 become -1, 61 and 123.
    front->SetPos(last.x, last.y + kPitch);
    rollmodel_list.push_back(front);
    tempmodel = front;
    front->RandNum();
    if (addroll || !canstoproll) return;
    // Cleared so that the recyclings during the slowdown do not start a second tween. The column
    // keeps rolling meanwhile, with speed eased to 3.
    canstoproll = false;
    slow_ =
        engine::tween::To([this] { return speed; }, [this](float v) { speed = v; }, 3.0f, stopTime)
            .SetTarget(this)
            .OnComplete(engine::Guard(this, [this] {
                // Stops OnUpdate first, or it would go on shifting the cells that Settle is
                // tweening.
                isroll = false;
                Settle();
            }));
}

void SignRollItems::Settle() {
    // Recycling writes random digits, so the result is written only now, when no further recycling
    // can overwrite it.
    if (tempmodel) tempmodel->SetNum(result);
    const size_t n = rollmodel_list.size();
    // With three cells the last recycled one is the top of the order, which
    // comes to rest in view.
    for (size_t i = 0; i < n; ++i) {
        // For three cells the targets are -124, -62 and 0, from the lowest to the top one.
        const float y = -kPitch * static_cast<float>(n - 1 - i);
        std::function<void()> done;
        // Only the last cell carries the callback, so the owner hears once per roll.
        if (i + 1 == n)
            done = engine::Guard(this, [this] {
                if (callBack) callBack(index);
            });
        rollmodel_list[i]->MoveTo({0, y}, std::move(done), engine::Ease::OutBack);
    }
}

QV_COMPONENT(SignRollItems);
