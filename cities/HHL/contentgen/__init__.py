"""The Yellow Crane tower (HHL, city 31): its content generator, which
tools/contentgen finds by its folder as it finds every city's (gen_city.py
says what a city's package gives)."""
from . import art, base, board, claw, config, crane, finds, stones, tasks

CODE = art.CODE
CITY_ID = art.CITY_ID

# The framework's objects first, then the place's areas.
SCENE_AREAS = [base, tasks, stones, board, crane, claw, finds]

level_row = config.level_row
language_row = config.language_row
DYNAMIC_TEXTS = config.DYNAMIC_TEXTS

pictures = art.pictures
# key -> seconds of silence
SOUNDS = {
    "BGM_HHL": 2.0,  # the level's music (AudioDataSource_HHL.clip_bg)
}
# The bell's strike, "Audio_QiaoZhong", is one of the common clips.
