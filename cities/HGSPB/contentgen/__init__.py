"""Huangguoshu waterfall (HGSPB, city 9): its content generator, which
tools/contentgen finds by its folder as it finds every city's (gen_city.py
says what a city's package gives)."""
from . import art, base, config, tasks, village, dyeing, falls, songs

CODE = art.CODE
CITY_ID = art.CITY_ID

# The framework's objects first, then the place's areas.
SCENE_AREAS = [base, tasks, village, dyeing, falls, songs]

level_row = config.level_row
language_row = config.language_row
DYNAMIC_TEXTS = config.DYNAMIC_TEXTS

pictures = art.pictures
# key -> seconds of silence
SOUNDS = {
    "BGM_HGSPB": 2.0,            # the level's music (AudioDataSource_HGSPB.clip_bg)
    "Audio_ShuiHua_HGSPB": 0.5,  # falls: a fish's splash
    "Audio_QingWaJiao_HGSPB": 0.6,  # songs: a frog's croak
}
