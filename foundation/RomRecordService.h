#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "foundation/FrameRecordService.h"

// A memory meter: this process's resident, peak resident and C-heap
// figures in MiB, read every frame, their texts refreshed m_updateRate
// times a second without making new strings.
class RomRecordService : public engine::Behaviour {
public:
    static constexpr float kBytesToMiB = 1.0f / (1024 * 1024);

    static void Describe(engine::Fields<RomRecordService>& f);

    void OnCreate() override;
    void OnUpdate() override;

    float AllocatedRam() const { return m_allocatedRam; }  // resident now
    float ReservedRam() const { return m_reservedRam; }    // peak resident
    float MonoRam() const { return m_monoRam; }            // C heap in use; 0 where unknown

    std::string _Skin;  // the on-screen skin's key; the meter draws nothing itself
    engine::Handle<FrameRecordService> _FrameRecordService;
    std::string m_allocatedSystemMemorySizeText;
    std::string m_reservedSystemMemorySizeText;
    std::string m_monoSystemMemorySizeText;
    float m_updateRate = 4;  // readings per second
    float m_deltaTime = 0;
    std::string m_memoryStringFormat = "0.0";
    float m_allocatedRam = 0;
    float m_reservedRam = 0;
    float m_monoRam = 0;
};
