"""What every city generator's configuration module does alike: the task
items' authored fields, the level row and the language row filled from the
module's tables, and the sprite keys of a city's pictures.

A city's config module gives AT_CONFIG (15 rows, slots 0..14),
MAX_TRIGGER_COUNT, NO_LIMIT_TRIGGER_IDS, AFTER_TRIGGER_CLOSE_IDS,
BEFORE_TRIGGER_CLOSE_IDS, AT_TEXTS ((name, request, thanks, failure) by slot),
CHAT_LINES ({element id: line}), ITEM_NAMES and ITEM_NAME_FIRST_ID."""
import placeholders as ph


def item_fields(config, name, line=""):
    """The authored fields of a task item named `name`, its chat line `line`."""
    return {"chatStr": line, "elementID": -1, "taskItemName": name,
            "taskNameLocalizationID": config.ITEM_NAME_FIRST_ID + config.ITEM_NAMES.index(name)}


def level_row(code, config, row):
    """Fills the city's level row (a dict of gen_config's level_infos)."""
    if [r["atID"] for r in config.AT_CONFIG] != list(range(15)):
        raise SystemExit(f"{code}: atConfig must list slots 0..14 in order")
    row["maxAtTriggerCount"] = config.MAX_TRIGGER_COUNT
    row["NoLimitTriggerID"] = list(config.NO_LIMIT_TRIGGER_IDS)
    row["AfterTriggerCloseID"] = list(config.AFTER_TRIGGER_CLOSE_IDS)
    row["BeforeTriggerCloseID"] = list(config.BEFORE_TRIGGER_CLOSE_IDS)
    row["atConfig"] = [dict(r) for r in config.AT_CONFIG]


def language_row(code, config, row):
    """Fills the city's passLevelLanguage entry (simplified Chinese)."""
    if len(config.AT_TEXTS) != 15:
        raise SystemExit(f"{code}: task texts must cover slots 0..14")
    row["atLanguageInfo"] = {"ATinfos": [
        {"taskId": slot, "taskName": name, "triggerStr": ask, "triggerRewardWords": thanks,
         "triggerFailWords": fail}
        for slot, (name, ask, thanks, fail) in enumerate(config.AT_TEXTS)]}
    row["chatLanguageInfo"] = {"idChatDic": {str(k): v
                                             for k, v in sorted(config.CHAT_LINES.items())}}


def bind(config, code):
    """Completes a city's config module `config` (city code `code`): names
    its found items in DYNAMIC_TEXTS and gives it item_fields(name, line),
    level_row(row) and language_row(row) over the functions above. Call it
    last, once ITEM_NAMES is complete."""
    config.DYNAMIC_TEXTS.update({config.ITEM_NAME_FIRST_ID + i: n
                                 for i, n in enumerate(config.ITEM_NAMES)})
    config.item_fields = lambda name, line="": item_fields(config, name, line)
    config.level_row = lambda row: level_row(code, config, row)
    config.language_row = lambda row: language_row(code, config, row)


class Keys:
    """The sprite keys of one city's products, souvenirs, task items (by the
    name shown when found), givers and their heads."""

    def __init__(self, code, config):
        self.code, self.config = code, config

    def product(self, rel):
        return ph.product_key(self.code, rel)

    def souvenir(self, slot):
        return ph.souvenir_key(self.code, slot)

    def item(self, name):
        c = self.config
        return ph.item_key(self.code, c.ITEM_NAME_FIRST_ID + c.ITEM_NAMES.index(name))

    def giver(self, slot):
        return ph.giver_key(self.code, slot)

    def head(self, slot):
        return ph.head_key(self.code, slot)


def task_row(slot, name, giver, finish_count, tips, count, effect, hand_book=True):
    """One task configuration of the level row."""
    return {
        "atID": slot, "atName": name, "isHaveTrigger": giver, "isHideEleWhenFinish": False,
        "isShowFinishCount": finish_count, "isShowTipsFindEffect": tips,
        "isShowTriggerPos": False, "isShowCount": count, "isEleShowEffect": effect,
        "isAutoShowRewardPanel": False, "isShowInHandBook": hand_book,
    }


def find_task(slot, name):
    """A giver with items to find, the found/total count in bar and bubble."""
    return task_row(slot, name, True, True, True, True, True)


def place_task(slot, name):
    """No giver and no items: the slot is taken when the souvenir is tapped."""
    return task_row(slot, name, False, False, False, False, False)


def scripted_task(slot, name):
    """A giver whose task plays out its own way: nothing to count."""
    return task_row(slot, name, True, False, False, False, False)


def bind_art(art, code, config, areas):
    """Completes a city's art module `art` (city code `code`) whose scene
    keeps the shared sizes and framework pictures: gives it CODE, CITY_ID,
    the sizes, the framework's keys (BG, PASSER, PANEL, MARK, GLOW), the
    key functions product/souvenir/item/giver/head and pictures(localization):
    the task pictures named from the texts (its GIVER_NAMES, PLACE_NAMES and
    ITEM_COLOURS), the framework's, then each of `areas`' (the <area>_art
    modules) pictures(localization). Call it last."""
    art.CODE, art.CITY_ID = code, config.CITY_ID
    art.SIZE = (100, 100)          # 100 pixels make one world unit
    art.BG_SIZE = (440, 300)       # stretched over the camera's 44 x 30 units
    art.FIGURE = (100, 160)        # a giver stands in a 1 x 1.6 box
    art.PASSERBY = (90, 140)
    art.BG = ph.background_key(code)
    art.PASSER = f"{code}_Passerby"
    # The framework's panel back, bubble marks and found glow.
    art.PANEL, art.MARK, art.GLOW = f"{code}_Panel", f"{code}_Mark", f"{code}_Glow"
    keys = Keys(code, config)
    art.product, art.souvenir, art.item, art.giver, art.head = (keys.product, keys.souvenir,
                                                                keys.item, keys.giver, keys.head)

    def pictures(localization):
        """Every picture of the city, its names read from `localization`."""
        P = ph.Picture
        out = task_pictures(code, art.CITY_ID, config, localization, art.SIZE, art.FIGURE,
                            art.GIVER_NAMES, art.PLACE_NAMES, art.ITEM_COLOURS)
        out += [
            P("background", art.BG, None, art.BG_SIZE, index=art.CITY_ID),
            P("passerby", art.PASSER, None, art.PASSERBY),
            P("panel", art.PANEL, None, art.SIZE, colour=(235, 225, 200)),
            P("mark", art.MARK, None, (60, 60)),
            P("glow", art.GLOW, None, art.SIZE),
        ]
        for area in areas:
            out += area.pictures(localization)
        return out

    art.pictures = pictures


def task_pictures(code, city_id, config, localization, size, figure, giver_names, place_names,
                  item_colours):
    """A city's products, souvenirs, task items, givers and heads (a task
    without a giver shows its place's name), named from the texts."""
    names = ph.Names(localization, city_id)
    keys = Keys(code, config)
    P = ph.Picture
    out = ph.city_pictures(code, names, size=size)
    for i, name in enumerate(config.ITEM_NAMES):
        text_id = config.ITEM_NAME_FIRST_ID + i
        out.append(P("item", ph.item_key(code, text_id), names.text(text_id), size, index=i,
                     colour=item_colours.get(name)))
    for slot in range(15):
        if slot in giver_names:
            out.append(P("giver", keys.giver(slot), giver_names[slot], figure, index=slot))
            out.append(P("head", keys.head(slot), giver_names[slot], size, index=slot))
        else:
            out.append(P("head", keys.head(slot), place_names[slot], size, index=slot,
                         shape="place"))
    return out
