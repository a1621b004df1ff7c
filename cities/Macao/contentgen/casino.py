"""Macao's casino (slot 13, panel tc_13, gameID 13) and the undercover
(slot 14, panel tc_14, gameID 14).

Taps (object names; panels in PANEL = Canvas_Panels/SceneGamePanelMananger):
  casino: gambler_<g> (main/content) offers game g (one a visit; the others
    fall silent); Macao_CasinoDoor (main/content) opens PANEL/
    At_13_GameTC_Macao, whose main/btn_Game<g> opens game g
    (main/game_<g>/main/...):
      0 the card: colours c_0..1 (red, black), suits c_2..5 (hearts,
        diamonds, spades, clubs), ranks c_6..9 (A, K, Q, J), btn_Confirm;
      1 two questions: round_<r>/answer_<r>_<i>, btn_Confirm (1999, lotus);
      2 the points duel: card_<c> then btn_Confirm, three cards against
        the dealer's 2, 5 and 8; two wins take it;
      3 the cups: cup_<k>/lid after the shuffle, twice right.
    A won game saves the progress; four won, the gambler holds the
    souvenir (the panel stays open until souvenir_13 is taken).
  undercover: giver_14 gives the task; PANEL/At_14_gameTC_Macao opens when
    its bubble ends; the players main/players/item_14_<i> speak in turn,
    then main/votes/vote_<i> votes player i out: both undercovers win.
"""
import citylayout
from citylayout import at, ui
import cityparts as P

from . import cells as C
from . import macao_art as ma
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.2, 0.15, 0.1, 1)
BUTTON = (0.95, 0.85, 0.6, 1)
MARK_COLOUR = (1, 0.8, 0.2, 0.6)

GAMBLER_LINES = ["猜猜这张牌是什么？", "来回答两道题吧！", "来比比牌的点数！", "猜猜骰子在哪里！"]
# game 0: the buttons' words by id, and the hidden cards (face, answer)
CARD_CHOICES = ["红色", "黑色", "红桃", "方块", "黑桃", "梅花", "A", "K", "Q", "J"]
CARDS = [("红桃A", "026"), ("方块Q", "038"), ("黑桃K", "147"), ("梅花J", "159")]
# game 1: (question, answers, the right one)
QUESTIONS = [("澳门是哪一年回归祖国的？", ["1997年", "1999年", "2000年"], 1),
             ("澳门的区花是什么？", ["紫荆花", "牡丹", "莲花"], 2)]
DEALER_POINTS, PLAYER_POINTS = [2, 5, 8], [3, 6, 9]
CUPS = 3
PLAYERS = 5


def _skip(ctx, key):
    return citylayout.skip_button(ctx, key, y=-318, size=(180, 60))


def _title(words, y=310):
    return citylayout.title(words, y=y, color=DARK, width=600, height=50)


def _choice(ctx, key, name, rect, words=None, sprite=None):
    """A choice button `key` with its selection mark `key/sel` (hidden)."""
    mark = P.image(ctx, key + "/sel", "select", None, at(0, 0, rect["sizeDelta"][0] + 16,
                                                         rect["sizeDelta"][1] + 16),
                   MARK_COLOUR, active=False)
    return P.button(ctx, key, name, rect, sprite, BUTTON if sprite is None else (1, 1, 1, 1),
                    words=words, children=[mark])


# ---- the scene ---------------------------------------------------------------------

def nodes(ctx):
    gamblers = [citylayout.element(ctx, f"gambler_{g}", "AT_TriggerElement", _v(*pos),
                                   {"chatStr": "", "elementID": -1,
                                    "chatOffset": [0, 1, 1, 2][g]},
                                   ma.gambler(g), (1, 1.6), LAYOUT.marks())
                for g, pos in enumerate(C.GAMBLERS)]
    door = P.tap_element(ctx, "casinoDoor_13", "Macao_CasinoDoor", ma.CASINO_DOOR, C.CASINO_DOOR,
                         (1.2, 1.6), comp={"type": "At_13_EnterClick_Macao",
                                           "id": ctx.id("casinoDoor_13"), "fields": {
                                               "_elementContent": ctx.ref("casinoDoor_13/content"),
                                               "_enterTCID": 13}})
    # Gambler 0 stands as the task's giver where the frame asks for one.
    casino = task(ctx, 13, "At_13_Macao", giver=False, fields={
        "triggerEle": ctx.ref("gambler_0"),
        "_triggerElements": [ctx.ref(f"gambler_{g}") for g in range(len(C.GAMBLERS))],
        "_triggerChatStr": GAMBLER_LINES})
    giver = _v(*C.giver(14))
    undercover = task(ctx, 14, "At_14_Macao", fields={"_gameTc": ctx.ref("tc_14")},
                      items=PLAYERS)
    # Both souvenirs are taken while their panels stay open: they answer
    # taps over the panel's mask.
    return (gamblers + [door, LAYOUT.world_souvenir(ctx, 13, _v(*C.CASINO_SOUVENIR), top=True),
                        casino, LAYOUT.giver(ctx, 14, giver),
                        LAYOUT.world_souvenir(ctx, 14, giver, top=True), undercover])


# ---- the casino panel -------------------------------------------------------------------

def _game(ctx, key, g, type_, fields, children):
    base = f"{key}/game_{g}"
    mask = ui("mask", [citylayout.image([0, 0, 0, 0.5], True)], active=False,
              node_id=ctx.id(base + "/mask"))
    main = ui("main", [citylayout.image([0.98, 0.94, 0.86, 1], True, LAYOUT.art.PANEL)],
              children, at(0, -30, 640, 600), active=False, node_id=ctx.id(base + "/main"))
    fields = dict(fields, _mask=ctx.ref(base + "/mask"), _main=ctx.ref(base + "/main"))
    return ui(f"game_{g}", [{"type": type_, "id": ctx.id(base), "fields": fields}],
              [mask, main])


def _confirm(ctx, key, target, method, y=-240):
    return P.button(ctx, key + "/btn_Confirm", "btn_Confirm", at(0, y, 200, 70), colour=BUTTON,
                    target=ctx.ref(target), method=method, words="确定")


def card_game(ctx, key):
    base = f"{key}/game_0"
    choices = []
    for i, words in enumerate(CARD_CHOICES):
        row, col = (0, i) if i < 2 else (1, i - 2) if i < 6 else (2, i - 6)
        n = (2, 4, 4)[row]
        choices.append(_choice(ctx, f"{base}/c_{i}", f"c_{i}",
                               at(-65 * (n - 1) + 130 * col, -10 - 80 * row, 110, 60), words))
    card = P.image(ctx, base + "/card", "card", ma.CARD_BACK, at(0, 170, 120, 170))
    return _game(ctx, key, 0, "At_13_Game0Controller_Macao", {
        "_img_Target": ctx.ref(base + "/card"),
        "_clickItems": [ctx.ref(f"{base}/c_{i}") for i in range(len(CARD_CHOICES))],
        "_selects": [ctx.ref(f"{base}/c_{i}/sel#node") for i in range(len(CARD_CHOICES))],
        "_resultPoke": [answer for _, answer in CARDS],
        "_imgs_Result": [ma.card(i) for i in range(len(CARDS))]},
        [_title("猜猜这张牌的颜色、花色和点数", 260), card, ui("choices", None, choices),
         _confirm(ctx, base, base, "OnConfirm")])


def question_game(ctx, key):
    base = f"{key}/game_1"
    rounds = []
    for r, (question, answers, _) in enumerate(QUESTIONS):
        kids = [citylayout.label("question", question, 0, 140, 560, 60, 30, DARK)]
        kids += [_choice(ctx, f"{base}/answer_{r}_{i}", f"answer_{r}_{i}",
                         at(0, 40 - 90 * i, 260, 70), words) for i, words in enumerate(answers)]
        rounds.append(ui(f"round_{r}", [{"type": "UiGroup", "id": ctx.id(f"{base}/round_{r}"),
                                         "fields": {"alpha": 0, "blocksRaycasts": False}}],
                         kids))
    return _game(ctx, key, 1, "At_13_game1Controller_Macao", {
        "_roundControllers": [ctx.ref(f"{base}/round_{r}") for r in range(len(QUESTIONS))],
        "_roundItems": [[ctx.ref(f"{base}/answer_{r}_{i}") for i in range(len(a))]
                        for r, (_, a, _) in enumerate(QUESTIONS)],
        "_roundSelects": [[ctx.ref(f"{base}/answer_{r}_{i}/sel#node") for i in range(len(a))]
                          for r, (_, a, _) in enumerate(QUESTIONS)],
        "_currectResults": [right for _, _, right in QUESTIONS]},
        rounds + [_confirm(ctx, base, base, "OnConfrim")])


def points_game(ctx, key):
    base = f"{key}/game_2"
    n = len(PLAYER_POINTS)
    dealer = [P.image(ctx, f"{base}/npc_{c}", f"npc_{c}", ma.POINT_BACK,
                      at(-150 + 150 * c, 150, 100, 140)) for c in range(n)]
    cards = []
    for c, points in enumerate(PLAYER_POINTS):
        badge = P.image(ctx, f"{base}/badge_{c}", "badge", ma.BADGE_WIN, at(40, 60, 60, 60),
                        active=False)
        cards.append(_choice(ctx, f"{base}/card_{c}", f"card_{c}",
                             at(-150 + 150 * c, -60, 100, 140), sprite=ma.point_card(points)))
        cards[-1]["children"].append(badge)
    chat = ui("chatPoint", [{"type": "At_08_ChatItem_Macao", "id": ctx.id(base + "/chat")}],
              rect=at(0, 250, 10, 10))
    return _game(ctx, key, 2, "At_13_game2Controller_Macao", {
        "_sps_WinOrLost": [ma.BADGE_WIN, ma.BADGE_LOSE],
        "_sps_NpcShows": [ma.point_card(p) for p in DEALER_POINTS],
        "_npcPokeNumbers": DEALER_POINTS, "_playerPokeNumbers": PLAYER_POINTS,
        "_img_NpcShows": [ctx.ref(f"{base}/npc_{c}") for c in range(n)],
        "_clickItems": [ctx.ref(f"{base}/card_{c}") for c in range(n)],
        "_selects": [ctx.ref(f"{base}/card_{c}/sel#node") for c in range(n)],
        "_battleInfo": [ctx.ref(f"{base}/badge_{c}") for c in range(n)],
        "_chatItem": ctx.ref(base + "/chat")},
        [ui("dealer", None, dealer), ui("cards", None, cards), chat,
         _confirm(ctx, base, base, "OnConfirm")])


def cups_game(ctx, key):
    base = f"{key}/game_3"
    cups = []
    for k in range(CUPS):
        dice = P.image(ctx, f"{base}/dice_{k}", "dice", ma.die(6), at(0, -30, 60, 60),
                       active=False)
        lid = P.button(ctx, f"{base}/lid_{k}", "lid", at(0, 0, 130, 150), ma.DICE_CUP)
        cups.append(ui(f"cup_{k}", None, [dice, lid], at(-180 + 180 * k, 20, 130, 150),
                       node_id=ctx.id(f"{base}/cup_{k}")))
    tips = ui("tips", [citylayout.with_id(citylayout.text("", 30, DARK), ctx.id(base + "/tips"))],
              rect=at(0, 220, 560, 60))
    return _game(ctx, key, 3, "At_13_game3Controller_Macao", {
        "_cliclItems": [ctx.ref(f"{base}/lid_{k}") for k in range(CUPS)],
        "_cupNodes": [ctx.ref(f"{base}/cup_{k}") for k in range(2)],
        "_obj_Dice": [ctx.ref(f"{base}/dice_{k}#node") for k in range(CUPS)],
        "_tex_Tips": ctx.ref(base + "/tips")},
        [tips, ui("cups", None, cups)])


def casino_panel(ctx):
    key = "tc_13"
    games = [card_game(ctx, key), question_game(ctx, key), points_game(ctx, key),
             cups_game(ctx, key)]
    opens = [P.button(ctx, f"{key}/btn_Game{g}", f"btn_Game{g}", at(-150 + 300 * (g % 2),
                                                                    120 - 160 * (g // 2), 240, 110),
                      colour=BUTTON, target=ctx.ref(key), method=f"OpenWindow{g}", words=words)
             for g, words in enumerate(["猜牌", "问答", "比点数", "猜骰盅"])]
    return LAYOUT.panel_shell(ctx, key, "At_13_GameTC_Macao", {
        "gameID": 13, "_gameBases": [ctx.ref(f"{key}/game_{g}") for g in range(len(games))],
        "_task": ctx.ref("task_13"), "_btn_Skip": ctx.ref(key + "/skip")},
        [_title("澳门赌场：和邀请你的赌客玩一局")] + opens + games + [_skip(ctx, key)],
        tap_elements=True)


# ---- the undercover panel ----------------------------------------------------------------

def undercover_panel(ctx):
    key = "tc_14"
    players = [LAYOUT.panel_item(ctx, 14, i, -240 + 120 * i, 120, "玩家") for i in range(PLAYERS)]
    votes = [P.button(ctx, f"{key}/vote_{i}", f"vote_{i}", at(-240 + 120 * i, 0, 100, 60),
                      colour=BUTTON, words="投票") for i in range(PLAYERS)]
    bar = ui("votes", None, votes, at(0, -120, 640, 80), node_id=ctx.id(key + "/votes"))
    bar["scale"] = [0, 0, 0]
    banner = P.image(ctx, key + "/round", "round", ma.round_banner(0), at(0, 0, 400, 120))
    banner["scale"] = [0, 0, 0]
    key_obj = P.image(ctx, key + "/key", "key", ma.UNDERCOVER_KEY, at(-260, 280, 90, 90),
                      active=False)
    return LAYOUT.panel_shell(ctx, key, "At_14_gameTC_Macao", {
        "gameID": 14, "_task": ctx.ref("task_14"),
        "_sps_Round": [ma.round_banner(r) for r in range(2)],
        "_obj_Key": ctx.ref(key + "/key#node"), "_obj_Round": ctx.ref(key + "/round#node"),
        "_img_ShowRound": ctx.ref(key + "/round"), "_tran_ChooseItems": ctx.ref(key + "/votes"),
        "_clickItemViews": [ctx.ref(f"{key}/vote_{i}") for i in range(PLAYERS)],
        "_btn_Skip": ctx.ref(key + "/skip")},
        [_title("谁是卧底：听完每人一句，投出卧底"), ui("players", None, players), bar, banner,
         key_obj, _skip(ctx, key)], tap_elements=True)


def panel_nodes(ctx):
    return [casino_panel(ctx), undercover_panel(ctx)]
