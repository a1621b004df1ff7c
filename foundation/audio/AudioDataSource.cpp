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

void AudioDataSource::RegisterComponentTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<AudioDataSource>("AudioDataSource");
    ComponentTypes::Register<AudioDataSource_CQ>("AudioDataSource_CQ");
    ComponentTypes::Register<AudioDataSource_EMS>("AudioDataSource_EMS");
    ComponentTypes::Register<AudioDataSource_FHGZ>("AudioDataSource_FHGZ");
    ComponentTypes::Register<AudioDataSource_GD>("AudioDataSource_GD");
    ComponentTypes::Register<AudioDataSource_HGSPB>("AudioDataSource_HGSPB");
    ComponentTypes::Register<AudioDataSource_HHL>("AudioDataSource_HHL");
    ComponentTypes::Register<AudioDataSource_HRB>("AudioDataSource_HRB");
    ComponentTypes::Register<AudioDataSource_HZ>("AudioDataSource_HZ");
    ComponentTypes::Register<AudioDataSource_JL>("AudioDataSource_JL");
    ComponentTypes::Register<AudioDataSource_NMG>("AudioDataSource_NMG");
    ComponentTypes::Register<AudioDataSource_NX>("AudioDataSource_NX");
    ComponentTypes::Register<AudioDataSource_SY>("AudioDataSource_SY");
    ComponentTypes::Register<AudioDataSource_TT>("AudioDataSource_TT");
    ComponentTypes::Register<AudioDataSource_TWG>("AudioDataSource_TWG");
    ComponentTypes::Register<AudioDataSource_YCL>("AudioDataSource_YCL");
}
