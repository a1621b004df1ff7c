#!/usr/bin/env python3
"""Writes tests/e2e/data/AllCities: the save of a player with every city
unlocked and none played, signed in today, for the whole-game journey. From the save of
Cities30to33 (the same player and device), with no level record (each city's
first visit makes its own), no souvenir, stamina for 34 visits, and a
warehouse with room that holds enough of every good for one order a city.
    tests/e2e/make_allcities_save.py
"""
import json
import pathlib
import shutil

here = pathlib.Path(__file__).resolve().parent
repo = here.parent.parent
base = here / "data" / "Cities30to33"
out = here / "data" / "AllCities"
config = json.loads((repo / "content/config/DataConfig.json").read_text(encoding="utf-8"))

lines = (base / "userdatar.dat").read_text(encoding="utf-8").split("\n")
key, _, body = lines[1].partition("#")
save = json.loads(body)

# Every good any order asks for, three times over what one order wants at most.
wants = {}
for order in config["orderCfgDataAsset"]["_allOrderCfgs"]:
    for item in order["_orderItems"]:
        wants[item["_orderItemID"]] = max(wants.get(item["_orderItemID"], 0), item["_orderItemCoutn"])
goods = sorted(wants)
counts = [3 * wants[g] for g in goods]
save["WareHourseDataAsset"].update(
    warehourseCount=sum(counts) + 600, curObtainWoodsID=goods, curObtainWoodsCount=counts)

player = save["PlayerDataAsset"]
player.update(goldCount=8000, physicalStrengthCount=60, actualPhysicalStrengthCount=60,
              todayEnterLevelCount=0, isCanSignIn_Daily=False)
cities = len(config["orderCfgDataAsset"]["_allLevelOrder"])
save["HallDataAsset"].update(alreadyUnlockCitysCount=cities,
                             alreadyUnlockCitysIDs=list(range(cities)), curEnterCityID=-1)
save["LevelDataAsset"]["_AllLevelDatas"] = []
save["PurchasingDataAsset"]["_cityPurchasingDatas"] = []
save["PersistenceDataAsset"].update(souIsSeeTriggerAdv=[], souIsSeeAdv=[])
save["StatisticsDataAsset"]["alReadyCityPlayCount"] = [0] * cities

if out.exists():
    shutil.rmtree(out)
shutil.copytree(base, out)
lines[1] = key + "#" + json.dumps(save, ensure_ascii=False, separators=(",", ":"))
(out / "userdatar.dat").write_text("\n".join(lines), encoding="utf-8")
