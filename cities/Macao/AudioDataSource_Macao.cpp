/*
 * Publishes the note clips as content fields from the same kClips table that VisitClipFields
 * walks.
 */
#include "cities/Macao/AudioDataSource_Macao.h"

#include "engine/content/ComponentTypes.h"

void AudioDataSource_Macao::Describe(engine::Fields<AudioDataSource_Macao>& f) {
    DescribeClips(f, kClips);
}

QV_COMPONENT(AudioDataSource_Macao);
