"""The card of Hong Kong's quiz panels (the chain of persons, slot 5, and
the script, slot 4)."""
from citylayout import WHITE, at, image, text_comp, ui


def quiz_card(ctx, key, answers, y=-40, active=True):
    """A quiz panel's card (`key`/card): the group over the question
    (txt_Infos[0]) and `answers` answer buttons (main/card/answer_<k>, whose
    backgrounds are img_Infos[k] and texts txt_Infos[k + 1]); returns the
    card node and the panel's fields for it."""
    question = ui("question", [text_comp(ctx, f"{key}/info_0", "", 28)], rect=at(0, 150, 600, 90))
    rows = []
    for k in range(answers):
        txt = ui("Text", [text_comp(ctx, f"{key}/info_{k + 1}", "", 26)], rect=at(0, 0, 440, 70))
        rows.append(ui(f"answer_{k}", [dict(image(WHITE, True), id=ctx.id(f"{key}/answer_{k}")),
                                       {"type": "Button"}], [txt],
                       rect=at(0, 60 - 85 * k, 460, 70)))
    card = ui("card", [{"type": "UiGroup", "id": ctx.id(key + "/group"),
                        "fields": {"alpha": 0, "interactable": False}}],
              [question] + rows, rect=at(0, y, 640, 460), active=active,
              node_id=ctx.id(key + "/card"))
    fields = {"group": ctx.ref(key + "/group"),
              "txt_Infos": [ctx.ref(f"{key}/info_{k}") for k in range(answers + 1)],
              "img_Infos": [ctx.ref(f"{key}/answer_{k}") for k in range(answers)],
              "skip": ctx.ref(key + "/skip")}
    return card, fields
