"""Chongqing (CQ, city 26): its content generator, which tools/contentgen
finds by its folder as it finds every city's (gen_city.py says what a city's
package gives)."""
from . import art, base, config, tasks, hotpot, street, stage, alley

CODE = art.CODE
CITY_ID = art.CITY_ID

# The framework's objects first, then the place's areas.
SCENE_AREAS = [base, tasks, hotpot, street, stage, alley]

level_row = config.level_row
language_row = config.language_row
DYNAMIC_TEXTS = config.DYNAMIC_TEXTS

pictures = art.pictures
# key -> seconds of silence
SOUNDS = {
    "BGM_CQ": 2.0,          # the level's music (AudioDataSource_CQ.clip_bg)
    "Audio_JGGG_CQ": 0.5,   # a wrong pot of the hotpot
    "Audio_JCP_CQ": 2.0,    # the crosstalk's closing show
}
