#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipField.h"
#include "engine/core/Behaviour.h"
#include "engine/json/Fields.h"

// One authored clip field of a place's sound component: its name, which is
// the sound's name, and its member.
template <class T>
struct AudioClipFieldOf {
    const char* name;
    engine::AudioClipPtr T::*member;
};

// The sounds of one level scene: its background music and, in a place's
// subclass, one clip field per place sound, looked up by field name once
// Init() has run.
class AudioDataSource : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AudioDataSource>& f);

    // Makes the class's clip fields (inherited ones included) that are set
    // findable by name.
    virtual void Init();
    // Null, after an error log, when no set clip field has that name.
    engine::AudioClipPtr GetClip(std::string_view clipName) const;

    engine::AudioClipPtr clip_bg;
    std::map<std::string, engine::AudioClipPtr, std::less<>> clipDic;

protected:
    using ClipVisitor = std::function<void(const char* name, const engine::AudioClipPtr& clip)>;
    // Every clip field of the object's class, base fields first. A place's
    // subclass overrides it with VisitClips over the same table its Describe
    // declares, so the two cannot drift apart.
    virtual void VisitClipFields(const ClipVisitor& visit) const;

    template <class T, size_t N>
    static void DescribeClips(engine::Fields<T>& f, const AudioClipFieldOf<T> (&clips)[N]) {
        f.template Base<AudioDataSource>();
        for (const AudioClipFieldOf<T>& c : clips) f.Field(c.name, c.member);
    }
    template <class T, size_t N>
    static void VisitClips(const T& self, const AudioClipFieldOf<T> (&clips)[N],
                           const ClipVisitor& visit) {
        self.AudioDataSource::VisitClipFields(visit);
        for (const AudioClipFieldOf<T>& c : clips) visit(c.name, self.*c.member);
    }
};
