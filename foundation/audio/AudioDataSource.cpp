#include "foundation/audio/AudioDataSource.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioDataSource_CQ.h"
#include "foundation/audio/AudioDataSource_EMS.h"
#include "foundation/audio/AudioDataSource_FHGZ.h"
#include "foundation/audio/AudioDataSource_GD.h"
#include "foundation/audio/AudioDataSource_HGSPB.h"
#include "foundation/audio/AudioDataSource_HHL.h"
#include "foundation/audio/AudioDataSource_HRB.h"
#include "foundation/audio/AudioDataSource_HZ.h"
#include "foundation/audio/AudioDataSource_JL.h"
#include "foundation/audio/AudioDataSource_NMG.h"
#include "foundation/audio/AudioDataSource_NX.h"
#include "foundation/audio/AudioDataSource_SY.h"
#include "foundation/audio/AudioDataSource_TT.h"
#include "foundation/audio/AudioDataSource_TWG.h"
#include "foundation/audio/AudioDataSource_YCL.h"

void AudioDataSource::Describe(engine::Fields<AudioDataSource>& f) {
    f.Field("clip_bg", &AudioDataSource::clip_bg);
}

void AudioDataSource::Init() {
    VisitClipFields([this](const char* name, const engine::AudioClipPtr& clip) {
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
QV_COMPONENT(AudioDataSource_CQ);
QV_COMPONENT(AudioDataSource_EMS);
QV_COMPONENT(AudioDataSource_FHGZ);
QV_COMPONENT(AudioDataSource_GD);
QV_COMPONENT(AudioDataSource_HGSPB);
QV_COMPONENT(AudioDataSource_HHL);
QV_COMPONENT(AudioDataSource_HRB);
QV_COMPONENT(AudioDataSource_HZ);
QV_COMPONENT(AudioDataSource_JL);
QV_COMPONENT(AudioDataSource_NMG);
QV_COMPONENT(AudioDataSource_NX);
QV_COMPONENT(AudioDataSource_SY);
QV_COMPONENT(AudioDataSource_TT);
QV_COMPONENT(AudioDataSource_TWG);
QV_COMPONENT(AudioDataSource_YCL);
