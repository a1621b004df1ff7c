/*
 * Samples the process's memory on every update and converts the byte counts to MiB, while the
 * three text fields follow at a slower pace. The texts come from the static RamFloatString tables,
 * which OnCreate rebuilds if they are empty or span too little.
 */
#include "foundation/RomRecordService.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Time.h"
#include "engine/system/ProcessMemory.h"
#include "foundation/RamFloatString.h"

void RomRecordService::Describe(engine::Fields<RomRecordService>& f) {
    f.Field("_Skin", &RomRecordService::_Skin);
    f.Field("_FrameRecordService", &RomRecordService::_FrameRecordService);
    f.Field("m_updateRate", &RomRecordService::m_updateRate);
}

void RomRecordService::OnCreate() {
    // The tables are shared by the whole process, so a wide enough range is kept. Init(-1001,
    // 16386, 1) ends at -1000.9 and 16385.9, which passes this test the next time.
    if (!RamFloatString::Inited() || RamFloatString::MinValue() > -1000 ||
        RamFloatString::MaxValue() < 16384)
        RamFloatString::Init(-1001, 16386, 1);
}

void RomRecordService::OnUpdate() {
    m_deltaTime += engine::Time::UnscaledDeltaTime();
    const engine::ProcessMemory mem = engine::ProcessMemory::Read();
    m_allocatedRam = static_cast<float>(mem.residentBytes) * kBytesToMiB;
    m_reservedRam = static_cast<float>(mem.peakResidentBytes) * kBytesToMiB;
    m_monoRam = static_cast<float>(mem.heapInUseBytes) * kBytesToMiB;
    // At a rate of 4 the threshold is 0.25 s. The timer restarts from 0 without carrying the
    // excess over, so 0.1 s frames refresh the texts every 0.3 s.
    if (m_deltaTime > 1 / m_updateRate) {
        m_allocatedSystemMemorySizeText =
            RamFloatString::ToStringNonAlloc(m_allocatedRam, m_memoryStringFormat);
        m_reservedSystemMemorySizeText =
            RamFloatString::ToStringNonAlloc(m_reservedRam, m_memoryStringFormat);
        m_monoSystemMemorySizeText =
            RamFloatString::ToStringNonAlloc(m_monoRam, m_memoryStringFormat);
        m_deltaTime = 0;
    }
}

QV_COMPONENT(RomRecordService);
