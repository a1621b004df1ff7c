"""Dunhuang (DH, city 0), the first city: its content generator, which
tools/contentgen finds by its folder as it finds every city's (gen_city.py
says what a city's package gives)."""
from . import art, base, chest, config, effects, grotto, guide, pagoda, quiz, small, tent2

CODE = art.CODE
CITY_ID = art.CITY_ID

# The framework's objects first, then the place's areas.
SCENE_AREAS = [base, guide, grotto, pagoda, tent2, chest, quiz, small, effects]

level_row = config.level_row
language_row = config.language_row
DYNAMIC_TEXTS = config.DYNAMIC_TEXTS

pictures = art.pictures
# key -> seconds of silence
SOUNDS = {
    "BGM_DH": 2.0,              # the level's music (AudioDataSource_DH.clip_bg)
    "Audio_QingLuan_DH": 1.0,   # the bird's flight
}
