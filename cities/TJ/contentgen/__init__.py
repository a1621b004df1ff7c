"""Tianjin (TJ, city 20): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a
city's package gives)."""
from . import art, base, config, tasks, street, finds, shows, games

CODE = art.CODE
CITY_ID = art.CITY_ID

# The framework's objects first, then the place's areas.
SCENE_AREAS = [base, tasks, street, finds, shows, games]

level_row = config.level_row
language_row = config.language_row
DYNAMIC_TEXTS = config.DYNAMIC_TEXTS

pictures = art.pictures
# key -> seconds of silence
SOUNDS = {
    "BGM_TJ": 2.0,  # the level's music (AudioDataSource.clip_bg)
}
