"""The pictures of Shandong's market: the donkey and the raw hide that
becomes the e-jiao."""
import placeholders as ph

P = ph.Picture

DONKEY = "SD_Lv"
RAW_HIDE = "SD_LvPi"


def pictures(localization):
    del localization
    return [
        P("prop", DONKEY, "毛驴", (140, 120), shape="box", colour=(120, 105, 95)),
        P("prop", RAW_HIDE, "驴皮", (60, 60), shape="box", colour=(150, 120, 90)),
    ]
