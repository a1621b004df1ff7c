"""Inner Mongolia (NMG, city 4): its content generator, which
tools/contentgen finds by its folder as it finds every city's (gen_city.py
says what a city's package gives)."""
from . import art, base, config, tasks, core, games_a, games_b

CODE = art.CODE
CITY_ID = art.CITY_ID

# The framework's objects first, then the place's areas.
SCENE_AREAS = [base, tasks, core, games_a, games_b]

level_row = config.level_row
language_row = config.language_row
DYNAMIC_TEXTS = config.DYNAMIC_TEXTS

pictures = art.pictures
# key -> seconds of silence
SOUNDS = {
    "BGM_NMG": 2.0,            # the level's music (AudioDataSource_NMG.clip_bg)
    "Audio_ClickMGD_NMG": 1.0,
    "Audio_DianHuo_NMG": 1.0,
    "Audio_GouJiao_NMG": 1.0,
    "Audio_HuaSha_NMG": 1.0,
    "Audio_KaoYu_NMG": 1.0,
    "Audio_LangJiao_NMG": 1.0,
    "Audio_YangJiao_NMG": 1.0,
}
