#!/usr/bin/env python3
"""Writes tests/e2e/Journey.qvs: from the save AllCities, every city in map
order entered from its tile, one souvenir taken by a plain find, the level
ended at the end button and settled; between cities one order delivered and
the theater page opened. The save is dumped after every tenth city and at
the end. A city is one row of CITIES: (id, code, task slot, the slot's items
in the order tapped); a city whose content is not there yet has no row.
    tests/e2e/make_journey.py
"""
import pathlib

CITIES = [
    (0, "DH", 0, [0, 1]),
    (1, "SY", 5, [0, 1]),
    (2, "EMS", 10, [0, 1]),
    (3, "LJS", 3, [0, 1]),
    (4, "NMG", 13, [0, 1]),
    (5, "HRB", 2, [0, 1]),
    (6, "TWG", 6, [0, 1, 2]),
    (7, "BJ", 10, [0, 1, 2]),
    (8, "YCL", 6, [0, 1, 2]),
    (9, "HGSPB", 14, [0, 1]),
    (10, "FHGZ", 6, [0, 1]),
    (11, "HYS", 9, [0, 1]),
    (12, "TT", 9, [0, 1, 2]),
    (13, "SZ", 0, [0, 1]),
    (14, "TW", 9, [0, 1, 2]),
    (15, "SH", 11, [0, 1]),
    (16, "NX", 14, [0, 1]),
    (17, "LS", 10, [0, 1]),
    (18, "HZ", 10, [0, 1]),
    (19, "HB", 8, [0, 1]),
    (20, "TJ", 10, [0, 1]),
    (21, "GD", 7, [0, 1]),
    (22, "HKPB", 8, [0, 1, 2, 3, 4]),
    (23, "SD", 11, [0, 1]),
    (24, "YN", 9, [0, 1]),
    (25, "LN", 13, [0, 1]),
    (26, "CQ", 9, [0, 1]),
    (27, "JL", 13, [0, 1, 2, 3]),
    (28, "XA", 7, [0, 1]),
    (29, "Macao", 1, [0, 1]),
    (30, "HK", 9, [0, 1]),
    (31, "HHL", 9, [0, 1]),
    (32, "QH", 10, [0, 1]),
    (33, "AH", 2, [0, 1]),
]

# The hall visits (after the city of that place in CITIES, from 1) where
# the order clerk slacks, with the seeds of this run.
SLACKING = {1, 3, 9, 29}

# The hall visits where something new is announced (delegation: the news
# window; a theater: its own), the windows in the order closed.
NEWS = {10: ["NewSystemTipsWindow"], 20: ["NewSystemTipsWindow_Theater"],
        30: ["NewSystemTipsWindow"]}
# The hall visits whose order makes the board grow.
MORE_SLOTS = {15}

MAP = "Canvas/PageView/PageStrip/Page_Map/CityScroll/Content/CityModule_{}/obj_Unlock/img_MainBg"
TC = "/LevelCommonRes/Canvas_Level_TC/"
ORDERS = "Canvas/Windows/Layer_Normal/OrderWindow/main/"

HEAD = """\
# The whole game in one run: a player with every city unlocked and none
# played (tests/e2e/data/AllCities, written by make_allcities_save.py) enters
# each city in map order from its tile on the hall map and its level choice,
# takes one souvenir by a plain find, ends the level at the end button and
# settles, back in the hall. Between cities one order is delivered and the
# theater page opened once. After every tenth city and at the end the save
# shows each city played with one souvenir flag, the gold and goods as paid,
# and nothing else changed; each city's first frame shows an empty bar, its
# own pools and no pooled object left from the city before, and each return
# to the hall the hall's music, undimmed, and no pooled object kept.
# Written by make_journey.py.
# content: content
# server: content
# data: tests/e2e/data/AllCities
# args: --server {SERVER} --seed 1
# time-limit: 300
wait AppBg/Btns/_Btn_EnterGame active 10
tap AppBg/Btns/_Btn_EnterGame
wait Canvas/PlayerInfo/Gold/txt_Gold active 20
seconds 1
dump save PlayerDataAsset/goldCount
"""


def tap(path, pause):
    return [f"pan-to {path} 10", f"tap {path}", f"seconds {pause}"]


def city(cid, code, slot, items):
    giver = f"giver_{slot}/main/content"
    lines = [f"", f"# ---- {code} (city {cid}): slot {slot} ----",
             "tap Canvas/PageButtons/btn_Map", "seconds 1",
             f"pan-to {MAP.format(cid)} 30", f"tap {MAP.format(cid)}", "seconds 1",
             "tap Canvas/Windows/Layer_Normal/LevelChooseWindow/main/btn_Enter",
             "wait /LevelCommonRes active 20", "seconds 2.5", "dump level", "dump pools"]
    lines += tap(giver, 1)
    for i in items:
        lines += tap(f"item_{slot}_{i}/main/content", 0.5)
    lines += [f"wait {TC}SucTellTC/main active 8", "seconds 1", f"tap {TC}SucTellTC/main/btn",
              "seconds 0.5"]
    lines += tap(giver, 0.5)
    lines += tap(f"souvenir_{slot}/main/content", 0.5)
    lines += [f"wait {TC}SouvenirGotTC/main active 3", "seconds 2",
              f"tap {TC}SouvenirGotTC/main/close", "seconds 0.5",
              "tap /LevelCommonRes/Canvas_Level_UI/BottomBar/CollectBox/btn_End",
              f"wait {TC}PreFinishGameISSureTC/main active 3", "seconds 1",
              f"tap {TC}PreFinishGameISSureTC/main/obj_Get",
              f"wait {TC}SettlementResultTC/obj_Show/btn_Get active 10", "seconds 1",
              f"tap {TC}SettlementResultTC/obj_Show/btn_Get",
              "wait Canvas/PlayerInfo/Gold/txt_Gold active 20", "seconds 1",
              "dump audio", "dump pools"]
    return lines


def between(n):
    desk = "tap Canvas/PageView/PageStrip/Page_Economic/EconomicArea/Desk_Order"
    lines = []
    for window in NEWS.get(n, []):
        # Enough souvenirs for something new: the hall says so first.
        path = "Canvas/Windows/Layer_Mid/" + window
        lines += [f"dump text {path}/main/txt_Content", f"tap {path}/main/btn_Back", "seconds 1"]
    lines += ["tap Canvas/PageButtons/btn_Economic", "seconds 2"]
    if n in SLACKING:
        # The order clerk slacks (a seeded draw at the hall's start): the
        # first tap catches him, the second opens the board.
        lines += [desk, "seconds 3"]
    lines += [
        desk, "seconds 2",
        f"tap {ORDERS}OrderList/Content/OrderItem_0/Row/obj_Complete/btn_Complete",
        "seconds 1", f"tap {ORDERS}OrderGetGoldWindow/main/btn_Normal", "seconds 3"]
    if n in MORE_SLOTS:
        # Enough orders served: the board grows by a slot, and says so.
        tips = "Canvas/Windows/Layer_InMidAndTop/TipsWindow/main/"
        lines += [f"dump text {tips}txt_Content", f"tap {tips}btn_Confirm", "seconds 4"]
    return lines + [
        f"tap {ORDERS}btn_Back", "seconds 1",
        "tap Canvas/PageButtons/btn_Map", "seconds 1",
        "tap Canvas/PageView/PageStrip/Page_Map/btn_GoToTheater", "seconds 1"]


def dumps():
    return ["dump save LevelDataAsset", "dump save PlayerDataAsset/goldCount",
            "dump save WareHourseDataAsset", "dump save StatisticsDataAsset"]


def main():
    lines = HEAD.rstrip("\n").split("\n")
    for n, row in enumerate(CITIES, 1):
        lines += city(*row)
        if n % 10 == 0 or n == len(CITIES):
            lines += dumps()
        if n < len(CITIES):
            lines += between(n)
    lines.append("quit")
    out = pathlib.Path(__file__).resolve().parent / "Journey.qvs"
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
