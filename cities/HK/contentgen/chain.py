"""Hong Kong's chain of five characters and the linked quiz (slot 5,
AT05_YGBH_HK; panel tc_1, TC1_AT5_HK, gameID 1).

Tap guide: giver_5 (-4.29, -6) gives the task; item_5_0 (6.5, 1.5) speaks
and takes the first step by itself 2 s later. Tap item_5_1 (9, 2.6), then
item_5_2 (11.5, 1.5), then item_5_3 (14, 2.6), each once the one before has
spoken; item_5_4 (12.5, 5.2) shows from the next night on: tap it, and 2.5 s
later tc_1 opens. Answer main/card/answer_<k>: any first answer k, then
the one it asks (0 -> 1, 1 -> 0, 2 -> 2): the success pop-up, the panel
closes and giver_5 holds the souvenir. main/btn_Skip skips by ad.
"""
from citylayout import skip_button

from ._layout import LAYOUT, task
from .quiz import quiz_card

GIVER_AT = (-4.29, -6)
PERSONS = [("茶餐厅伙计", (6.5, 1.5), "欢迎光临！"), ("码头阿伯", (9.0, 2.6), "今天风浪有点大。"),
           ("船夫", (11.5, 1.5), "坐船吗？"), ("钟楼保安", (14.0, 2.6), "钟楼晚上最好看。"),
           ("老伯", (12.5, 5.2), "年轻人，你找我？")]


def nodes(ctx):
    persons = [LAYOUT.find_item(ctx, f"item_5_{k}", pos, name, line=line,
                                type_="AT_TaskItem_Colored", size=(0.9, 1.4),
                                extra={"isShowTipsEffect": False})
               for k, (name, pos, line) in enumerate(PERSONS)]
    t = task(ctx, 5, "AT05_YGBH_HK", items=len(PERSONS))
    return LAYOUT.giver_and_souvenir(ctx, 5, GIVER_AT) + persons + [t]


def panel_nodes(ctx):
    key = "tc_1"
    card, fields = quiz_card(ctx, key, 3, y=0)
    fields.update({"gameID": 1, "task": ctx.ref("task_5")})
    return [LAYOUT.panel_shell(ctx, key, "TC1_AT5_HK", fields,
                               [card, skip_button(ctx, key, "Z_BtnClick_Skip", x=0, y=-300)])]
