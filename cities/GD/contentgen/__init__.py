"""Guangdong (GD, city 21): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a
city's package gives)."""
from . import art, base, config, tasks, games, music, harbour

CODE = art.CODE
CITY_ID = art.CITY_ID

# The framework's objects first, then the place's areas.
SCENE_AREAS = [base, tasks, games, music, harbour]

level_row = config.level_row
language_row = config.language_row
DYNAMIC_TEXTS = config.DYNAMIC_TEXTS

pictures = art.pictures
# key -> seconds of silence
SOUNDS = {
    "BGM_GD": 2.0,  # the level's music (AudioDataSource_GD.clip_bg)
    "GD_ShouYingJiZong": 1.0,
    "GD_ShouYingJi1": 0.5,
    "GD_ShouYingJi2": 0.5,
    "GD_ShouYingJi3": 0.5,
    "GD_ShouYingJi4": 0.5,
    "GD_ShouYingJi5": 0.5,
}
