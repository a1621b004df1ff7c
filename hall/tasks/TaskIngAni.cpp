/*
 * Plays the "in progress" text by tweening a frame number from the first to the last index and
 * writing the matching string. OnStart loads the localized frames and builds the endless loop;
 * enabling, disabling and destroying the component resume, pause and kill it.
 */
#include "hall/tasks/TaskIngAni.h"

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/tween/ValueTween.h"

void TaskIngAni::Describe(engine::Fields<TaskIngAni>& f) {
    f.Field("_text", &TaskIngAni::_text).OrFindBelow();
}

void TaskIngAni::Show(int frame) {
    if (frame < 0 || frame >= static_cast<int>(frames.size())) return;
    currentFrame = frame;
    // The tween can report the same index many times in a row; the text is set only when it
    // changes.
    if (frame == lastFrame) return;
    lastFrame = frame;
    if (_text) _text->SetText(frames[frame]);
}

void TaskIngAni::OnStart() {
    if (CFGMananger* cfg = CFGMananger::Instance()) {
        LocalizedTexts texts = cfg->GetDynamicTextFT(kFirstText, kFirstText + 3);
        if (texts.texts.size() == 4) frames = std::move(texts.texts);
        if (_text && !texts.font.empty()) _text->SetFontName(texts.font);
    }
    // Forgetting the last frame makes Show(0) write the text even if frame 0 was already up.
    lastFrame = -1;
    Show(0);
    const int last = static_cast<int>(frames.size()) - 1;
    engine::Handle<TaskIngAni> self(this);
    loop_ = engine::tween::To([] { return 0; },
                              [self](int frame) {
                                  if (TaskIngAni* ani = self.Get()) ani->Show(frame);
                              },
                              last, kCycle)
                .SetTarget(this)
                .SetLoops(-1, engine::LoopMode::Restart);
}

void TaskIngAni::OnEnable() {
    loop_.Play();
}

void TaskIngAni::OnDisable() {
    loop_.Pause();
}

void TaskIngAni::OnDestroy() {
    loop_.Kill();
}

QV_COMPONENT(TaskIngAni);
