"""The hall's theater page: the card list of TheaterLevelsService, one card
placed and a hidden template the page clones for every further theater row.
The first card carries the guide's target of the first theater."""
import gen_config
from guidegen.targets import with_target

from . import art
from .ui import INK, WHITE, comp, image, label, node, rect

CARD = (600, 230)
UPPER_CENTRE = 1  # the layout's top-centre alignment
HALL_CLICK_FIRSTTHEATER = 1231
LOCKED = [0.45, 0.45, 0.5, 1]


def _card(ctx, key, icon, active):
    w, h = CARD
    parts = [
        node("img_IconDi", [rect((0, 0), CARD), image(LOCKED)]),
        node("img_Icon", [rect((0, 0), CARD), image(sprite=icon)]),
        node("img_Shadow", [rect((0, 0), CARD), image([0, 0, 0, 0.45])]),
        node("img_TitleDi", [rect((0, h / 2 - 28), (w, 56)), image([0.5, 0.75, 0.23, 1])], [
            label("txt_TheaterName", "", (-120, 0), (340, 50), 30, WHITE),
            label("txt_statName", "", (200, 0), (180, 50), 28, WHITE)]),
        label("txt_TitleInfo", "", (0, -50), (560, 44), 28, WHITE),
        label("txt_TitleValue", "", (0, -92), (560, 44), 30, WHITE),
        node("btn_OnClick", [rect((0, 0), CARD), image([1, 1, 1, 0], raycast=True),
                             comp("Button")]),
    ]
    return node(f"TheaterItem{'' if active else '_Template'}",
                [rect((0, 0), CARD), comp("TheaterItem", ctx.id(key))], parts,
                nid=ctx.id(key + "#node"), active=active)


def nodes(ctx):
    """The page's list: TheaterLevelsService over a column of cards."""
    icon = art.theater(gen_config.THEATERS[0][5])
    first = with_target(_card(ctx, "theater_card0", icon, True), HALL_CLICK_FIRSTTHEATER)
    template = _card(ctx, "theater_card_tpl", icon, False)
    cards = node("Cards", [rect((0, -40), (CARD[0], 1000)),
                           comp("ColumnLayout", spacing=20, childAlignment=UPPER_CENTRE)],
                 [first, template])
    return node("TheaterLevels", [
        rect((0, 0), (0, 0), (0, 0), (1, 1)),
        comp("TheaterLevelsService", theaterItems=[ctx.ref("theater_card0")],
             item=ctx.ref("theater_card_tpl"))], [cards])
