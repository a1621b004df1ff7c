"""The placeholder pictures of Beijing's market area (market.py): the
painter's easel, the line game's nodes and the chain's persons and shoe
shop."""
import placeholders as ph

EASEL = "BJ_HuaBan"
NODE = "BJ_MianHua"
FIGURE = (100, 160)
# The chain's persons stand as figures; the last, the shoe shop, is a shop front.
PERSONS = {name: f"BJ_LBJBX_Person_{i}" for i, name in enumerate(
    ["晨练大叔", "李大爷", "蜘蛛人", "广场舞大妈", "布鞋店"])}


def pictures(localization):
    P = ph.Picture
    return [
        P("prop", EASEL, "画板", (120, 130), shape="box", colour=(190, 150, 100)),
        P("prop", NODE, None, (70, 70), shape="wheel", colour=(240, 240, 235)),
    ] + [P("giver", key, name, FIGURE, index=i) for i, (name, key) in enumerate(PERSONS.items())
         if name != "布鞋店"] + [
        P("prop", PERSONS["布鞋店"], "老北京布鞋", (120, 90), shape="box", colour=(120, 60, 40)),
    ]
