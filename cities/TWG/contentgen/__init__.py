"""Tengwang pavilion (TWG, city 6): its content generator, which
tools/contentgen finds by its folder as it finds every city's (gen_city.py
says what a city's package gives)."""
from . import art, base, config, tasks, rooms, puzzles

CODE = art.CODE
CITY_ID = art.CITY_ID

# The framework's objects first, then the place's areas.
SCENE_AREAS = [base, tasks, rooms, puzzles]

level_row = config.level_row
language_row = config.language_row
DYNAMIC_TEXTS = config.DYNAMIC_TEXTS

pictures = art.pictures
# key -> seconds of silence
SOUNDS = {
    "BGM_TWG": 2.0,            # the level's music (AudioDataSource_TWG.clip_bg)
    "Audio_BianZhong1_TWG": 1.0,
    "Audio_BianZhong2_TWG": 1.0,
    "Audio_BianZhong3_TWG": 1.0,
    "Audio_BianZhong4_TWG": 1.0,
    "Audio_BianZhong5_TWG": 1.0,
    "Audio_BianZhong6_TWG": 1.0,
}
