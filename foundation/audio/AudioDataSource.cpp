/*
 * Collects authored clips into a map by field name and answers lookups from it. Init goes through
 * the virtual VisitClipFields, so clips added by a subclass are collected too.
 */
#include "foundation/audio/AudioDataSource.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void AudioDataSource::Describe(engine::Fields<AudioDataSource>& f) {
    f.Field("clip_bg", &AudioDataSource::clip_bg);
}

void AudioDataSource::Init() {
    VisitClipFields([this](const char* name, const engine::AudioClipPtr& clip) {
        // An unset field is left out, so GetClip reports it like an unknown name.
        if (clip) clipDic[name] = clip;
    });
}

engine::AudioClipPtr AudioDataSource::GetClip(std::string_view clipName) const {
    if (auto it = clipDic.find(clipName); it != clipDic.end()) return it->second;
    engine::Log::Error("没有找到对应音效 name：" + std::string(clipName));
    return nullptr;
}

void AudioDataSource::VisitClipFields(const ClipVisitor& visit) const {
    visit("clip_bg", clip_bg);
}

QV_COMPONENT(AudioDataSource);
