"""Emei golden summit (EMS, city 2): its content generator, which
tools/contentgen finds by its folder as it finds every city's (gen_city.py
says what a city's package gives)."""
from . import art, base, config, games, riddles, tasks

CODE = art.CODE
CITY_ID = art.CITY_ID

# The framework's objects first, then the place's areas.
SCENE_AREAS = [base, tasks, games, riddles]

level_row = config.level_row
language_row = config.language_row
DYNAMIC_TEXTS = config.DYNAMIC_TEXTS

pictures = art.pictures
# key -> seconds of silence
SOUNDS = {
    "BGM_EMS": 2.0,            # the level's music (AudioDataSource_EMS.clip_bg)
    "Foguang_Show_EMS": 1.0,   # the Buddha light coming up
}
