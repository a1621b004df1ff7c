#!/usr/bin/python3
"""Writes silent placeholder clips, content/audio/common/*.wav, under the keys
the game's shared sounds are played by (buttons, coins, count-downs, the
level's find and success sounds, sign-in, the theatre) and the music of the
hall and the loading scene. Real sounds replace them later under the same
keys. The build never runs this: run it, commit the output.

    /usr/bin/python3 tools/contentgen/gen_common_audio.py [--out ROOT]
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing left behind in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gencommon import run, wav  # noqa: E402

EFFECTS = [
    "Audio_AddPs", "Audio_AddPsLong", "Audio_Button", "Audio_CLickSpecial", "Audio_CaiDai",
    "Audio_Clip", "Audio_Coin", "Audio_CountDown", "Audio_CountDown_Go",
    "Audio_DelegationComplete", "Audio_Delete", "Audio_FindAchievementItemClick",
    "Audio_GameFail", "Audio_GameSuc", "Audio_GetAchieveProp", "Audio_JBBaoKai",
    "Audio_Level_FindFail", "Audio_Level_FindSuc", "Audio_MessageTips", "Audio_OrderFlash", "Audio_QiaoZhong",
    "Audio_Recuritment", "Audio_RecuritmentShow", "Audio_SignIn_Roll", "Audio_SignIn_ShowNum",
    "Audio_SignIn_StopRoll", "Audio_SouNotGet_Level", "Audio_TheaterCountDown15s",
    "Audio_TheaterFail", "Audio_Tips", "Audio_becameVip",
]
MUSIC = ["BGM_HallRoom", "BGM_Loading"]
FOLDER = os.path.join("content", "audio", "common")


def write(out_root):
    """The clips under out_root; returns their paths relative to it."""
    os.makedirs(os.path.join(out_root, FOLDER), exist_ok=True)
    clips = [(key, 0.2) for key in EFFECTS] + [(key, 2.0) for key in MUSIC]
    for key, seconds in clips:
        wav(os.path.join(out_root, FOLDER, key + ".wav"), seconds)
    return [os.path.join(FOLDER, key + ".wav") for key, _ in clips]


if __name__ == "__main__":
    run(write)
