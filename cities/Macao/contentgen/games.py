"""Macao's panel games: the dice bluff (slot 8, panel tc_8, gameID 8), the
piano (9, tc_9), the welcome sign (10, tc_10), the number (11, tc_11) and
the family tree (12, tc_12).

Taps (object names; panels in PANEL = Canvas_Panels/SceneGamePanelMananger):
  dice: giver_8 gives the task; Macao_DiceTable (main/content) opens
    PANEL/At_08_Game_Macao. main/dice/die_0/cup taps shake; the dealer
    claims (two 3s, two 1s, one 6): main/btn_Yes believes, main/btn_No
    doubts. Three right judgements win.
  piano: giver_9 (on even visits only) gives the task; PANEL/
    At_09_GameTC_Macao opens when its bubble ends. main/keys/key_<k> play
    the keys' notes; the seven notes do to xi in order win. giver_9 again
    reopens the panel.
  welcome sign: giver_10 gives the task; Macao_NotWelcome (main/content)
    opens PANEL/At_10_GameTC_Macao. main/round_<r>/char_<r>_<i> selects a
    character, main/btn_Rotate turns it a quarter, main/btn_Confirm checks
    the round (two rounds; a character off upright loses, no retry).
  number: giver_11 gives the task; PANEL/At_11_GameTC_Macao opens when its
    bubble ends. The clues cycle; main/digits/digit_<k> counts digit k up;
    main/btn_Confirm checks 1759.
  family tree: giver_12 gives the task; PANEL/At_12_GameTC_Macao opens when
    its bubble ends. main/tree/place_<p> selects a portrait, another place
    swaps the two; grandparents (persons 1, 2), parents (3, 4), then the
    grandson (0) win.
"""
import citylayout
from citylayout import at, ui
import cityparts as P

from . import cells as C
from . import macao_art as ma
from ._layout import LAYOUT, task

_v = citylayout._v
DARK = (0.2, 0.15, 0.1, 1)
MARK_COLOUR = (1, 0.8, 0.2, 0.6)

MELODY = [0, 1, 2, 3, 4, 5, 6]
DIGIT_LIMITS = [9, 9, 9, 9]
NUMBER = "1759"
PLACES = [(-130, 200), (130, 200), (-130, 10), (130, 10), (0, -180)]
FAMILY_ORDERS = ["12340", "21340", "12430", "21430"]


def _skip(ctx, key):
    return citylayout.skip_button(ctx, key, y=-318, size=(180, 60))


def _title(words):
    return citylayout.title(words, color=DARK, width=600, height=50)


def _giver_task(ctx, slot, type_, fields=None, extra=()):
    pos = _v(*C.giver(slot))
    return [LAYOUT.giver(ctx, slot, pos)] + list(extra) + [
        LAYOUT.souvenir(ctx, slot, pos), task(ctx, slot, type_, fields=fields)]


# ---- the scene ---------------------------------------------------------------------

def nodes(ctx):
    table = P.tap_element(ctx, "diceTable_8", "Macao_DiceTable", ma.DICE_TABLE, C.DICE_TABLE,
                          (1.4, 1), comp={"type": "AT_08_EnterClick_Macao",
                                          "id": ctx.id("diceTable_8"), "fields": {
                                              "_clickContent": ctx.ref("diceTable_8/content"),
                                              "_at08": ctx.ref("task_8")}})
    welcome = P.sprite(ctx, "welcome_10", "Macao_Welcome", ma.WELCOME, C.WELCOME_SIGN,
                       active=False)
    unwelcome = P.tap_element(ctx, "notWelcome_10", "Macao_NotWelcome", ma.NOT_WELCOME,
                              C.WELCOME_SIGN, (1.6, 1), comp={
                                  "type": "At_10_EnterClick_Macao", "id": ctx.id("notWelcome_10"),
                                  "fields": {"_elementContent": ctx.ref("notWelcome_10/content"),
                                             "_at10Macao": ctx.ref("task_10")}})
    return (_giver_task(ctx, 8, "At_08_Macao", extra=[table])
            + _giver_task(ctx, 9, "At_09_Macao")
            + _giver_task(ctx, 10, "At_10_Macao", {
                "_welcometoMacao": ctx.ref("welcome_10#node"),
                "_notwelcomeMacao": ctx.ref("notWelcome_10#node")}, [welcome, unwelcome])
            + _giver_task(ctx, 11, "At_11_Macao")
            + _giver_task(ctx, 12, "At_12_Macao"))


# ---- the dice panel ------------------------------------------------------------------

def dice_panel(ctx):
    key = "tc_8"
    dice = []
    for k in range(2):
        face = P.image(ctx, f"{key}/face_{k}", "face", ma.die(1), at(0, 0, 100, 100))
        cup = P.button(ctx, f"{key}/cup_{k}", "cup", at(0, 0, 130, 150), ma.DICE_CUP)
        dice.append(ui(f"die_{k}", None, [face, cup], at(-120 + 240 * k, 40, 130, 150),
                       node_id=ctx.id(f"{key}/die_{k}")))
    answers = []
    for name, words, x in (("btn_Yes", "我信", -130), ("btn_No", "我不信", 130)):
        b = P.button(ctx, f"{key}/{name}", name, at(x, -200, 200, 80),
                     colour=(0.95, 0.85, 0.6, 1), words=words)
        b["scale"] = [0, 0, 0]
        answers.append(b)
    chat = ui("chatPoint", [{"type": "At_08_ChatItem_Macao", "id": ctx.id(key + "/chat")}],
              rect=at(0, 250, 10, 10))
    controller = ui("dice", [{"type": "AT_08_DiceController_Macao", "id": ctx.id(key + "/ctrl"),
                              "fields": {
        "_imgs_Dice": [ma.die(n) for n in range(1, 7)],
        "_dice": [ctx.ref(f"{key}/die_{k}") for k in range(2)],
        "_cups": [ctx.ref(f"{key}/cup_{k}") for k in range(2)],
        "_faces": [ctx.ref(f"{key}/face_{k}") for k in range(2)],
        "_diceChooseItems": [ctx.ref(f"{key}/btn_Yes"), ctx.ref(f"{key}/btn_No")],
        "_chooseValues": [True, False],
        "_chatItem": ctx.ref(key + "/chat")}}], dice)
    dealer = P.image(ctx, key + "/dealer", "dealer", ma.DEALER, at(-250, 200, 110, 170))
    return LAYOUT.panel_shell(ctx, key, "At_08_Game_Macao", {
        "gameID": 8, "_diceController": ctx.ref(key + "/ctrl"), "_task": ctx.ref("task_8"),
        "_btn_Skip": ctx.ref(key + "/skip")},
        [_title("点骰盅摇骰子，庄家说的是真是假？"), dealer, controller, chat] + answers
        + [_skip(ctx, key)])


# ---- the piano panel -----------------------------------------------------------------

def piano_panel(ctx):
    key = "tc_9"
    keys = [P.button(ctx, f"{key}/key_{k}", f"key_{k}", at(-270 + 90 * k, -20, 84, 280),
                     ma.PIANO_KEY, words=str(k + 1)) for k in range(len(MELODY))]
    return LAYOUT.panel_shell(ctx, key, "At_09_GameTC_Macao", {
        "gameID": 9, "_pianoKeys": [ctx.ref(f"{key}/key_{k}") for k in range(len(MELODY))],
        "_currectIDs": MELODY, "_task": ctx.ref("task_9"), "_btn_Skip": ctx.ref(key + "/skip")},
        [_title("听音辨键，弹出 do re mi fa sol la si"), ui("keys", None, keys),
         _skip(ctx, key)])


# ---- the welcome sign panel ------------------------------------------------------------

def welcome_panel(ctx):
    key = "tc_10"
    rounds = []
    for r, chars in enumerate(ma.SIGN_ROUNDS):
        n = len(chars)
        items = []
        for i, ch in enumerate(chars):
            mark = P.image(ctx, f"{key}/sel_{r}_{i}", "select", None, at(0, 0, 130, 130),
                           MARK_COLOUR, active=False)
            items.append(P.button(ctx, f"{key}/char_{r}_{i}", f"char_{r}_{i}",
                                  at(-65 * (n - 1) + 130 * i, 60, 110, 110), ma.sign_char(r, i),
                                  children=[mark]))
        rounds.append(ui(f"round_{r}", [{"type": "UiGroup", "id": ctx.id(f"{key}/round_{r}"),
                                         "fields": {"alpha": 0, "blocksRaycasts": False}}],
                         items))
    buttons = [P.button(ctx, f"{key}/{name}", name, at(x, -200, 200, 80),
                        colour=(0.95, 0.85, 0.6, 1), target=ctx.ref(key), method=method,
                        words=words)
               for name, method, words, x in (("btn_Rotate", "OnRotate", "旋转", -130),
                                              ("btn_Confirm", "OnConfirm", "确定", 130))]
    return LAYOUT.panel_shell(ctx, key, "At_10_GameTC_Macao", {
        "gameID": 10, "_task": ctx.ref("task_10"),
        "_rounds": [ctx.ref(f"{key}/round_{r}") for r in range(len(ma.SIGN_ROUNDS))],
        "_items": [[ctx.ref(f"{key}/char_{r}_{i}") for i in range(len(chars))]
                   for r, chars in enumerate(ma.SIGN_ROUNDS)],
        "_selects": [[ctx.ref(f"{key}/sel_{r}_{i}#node") for i in range(len(chars))]
                     for r, chars in enumerate(ma.SIGN_ROUNDS)]},
        [_title("选中一个字，把它转正")] + rounds + buttons)


# ---- the number panel ------------------------------------------------------------------

def number_panel(ctx):
    key = "tc_11"
    clues = [ui(f"clue_{k}", [{"type": "UiGroup", "id": ctx.id(f"{key}/clue_{k}"),
                               "fields": {"alpha": 0}}],
                [P.image(ctx, f"{key}/clueImg_{k}", "img", ma.clue(k), at(0, 0, 360, 200))],
                at(0, 150, 360, 200)) for k in range(len(ma.CLUES))]
    digits, numbers = [], []
    for k in range(len(DIGIT_LIMITS)):
        x = -180 + 120 * k
        numbers.append(P.label(ctx, f"{key}/num_{k}", f"num_{k}", "0", 44, DARK,
                               at(x, -20, 100, 70)))
        digits.append(P.button(ctx, f"{key}/digit_{k}", f"digit_{k}", at(x, -110, 100, 80),
                               colour=(0.95, 0.85, 0.6, 1), words="+1"))
    confirm = P.button(ctx, key + "/btn_Confirm", "btn_Confirm", at(0, -220, 200, 80),
                       colour=(0.95, 0.85, 0.6, 1), target=ctx.ref(key), method="OnConfirm",
                       words="确定")
    return LAYOUT.panel_shell(ctx, key, "At_11_GameTC_Macao", {
        "gameID": 11, "_task": ctx.ref("task_11"),
        "_showItems": [ctx.ref(f"{key}/clue_{k}") for k in range(len(ma.CLUES))],
        "_btns_Click": [ctx.ref(f"{key}/digit_{k}") for k in range(len(DIGIT_LIMITS))],
        "_texs_ShowNumbers": [ctx.ref(f"{key}/num_{k}") for k in range(len(DIGIT_LIMITS))],
        "_numberLimit": DIGIT_LIMITS, "_currectNumber": NUMBER,
        "_btn_Skip": ctx.ref(key + "/skip")},
        [_title("看图猜出保险箱的四位密码"), ui("clues", None, clues),
         ui("numbers", None, numbers), ui("digits", None, digits), confirm, _skip(ctx, key)])


# ---- the family tree panel ---------------------------------------------------------------

def family_panel(ctx):
    key = "tc_12"
    places = [P.button(ctx, f"{key}/place_{p}", f"place_{p}", at(x, y, 130, 160),
                       ma.person(0)) for p, (x, y) in enumerate(PLACES)]
    rows = [citylayout.label(f"row_{k}", words, -280, y, 100, 40, 24, DARK)
            for k, (words, y) in enumerate((("祖辈", 200), ("父辈", 10), ("孙辈", -180)))]
    return LAYOUT.panel_shell(ctx, key, "At_12_GameTC_Macao", {
        "gameID": 12, "_task": ctx.ref("task_12"),
        "_img_Heads": [ma.person(i) for i in range(len(ma.FAMILY))],
        "_familyClickItems": [ctx.ref(f"{key}/place_{p}") for p in range(len(PLACES))],
        "_heads": [ctx.ref(f"{key}/place_{p}/img") for p in range(len(PLACES))],
        "_currectStr": FAMILY_ORDERS},
        [_title("点两张照片交换，按辈分排好全家福"), ui("tree", None, places)] + rows)


def panel_nodes(ctx):
    return [dice_panel(ctx), piano_panel(ctx), welcome_panel(ctx), number_panel(ctx),
            family_panel(ctx)]
