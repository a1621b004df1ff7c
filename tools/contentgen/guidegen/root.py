"""The guide root (template "NewGuide"), made by the start-up scene and kept
across scene loads:

  NewGuide            canvas on the sorting layer "NewGuide", the manager
    Guide/guideUI     the overlay: four masks round a hole, the finger, the
                      gestures, the phone, the black screen, the shade, the
                      text box ("tip/img" with "txt", "obj_GuideNext", "img")
    GuideData         one child per nav with its steps
    SkipGuideTC       the skip offer ("bg" with the two buttons, "mask")

Art is placeholder: coloured shapes with labels. The masks darken; the hole
itself is clear and takes the taps that end a target step."""
from hall.ui import (WHITE, button, comp, full_rect, image, label, node, rect,
                     text)

DARK = [0, 0, 0, 0.6]
CLEAR = [0, 0, 0, 0]
FRAME = [1, 0.85, 0.2, 0.9]
FINGER = [1, 0.8, 0.3, 1]
BOX = [1, 0.97, 0.88, 1]
INK = [0.3, 0.2, 0.1, 1]
HEAD_COLOURS = [[0.9, 0.5, 0.3, 1], [0.4, 0.6, 0.9, 1]]
PHONE_LINES = ["妈妈：到敦煌了吗？", "小飞：刚到，风景真美！", "妈妈：记得多拍照片哦。"]


def _mask(name):
    return node(name, [rect(), image(DARK, raycast=True), comp("NewGuideUIModel")])


def _gesture(name, caption):
    return node(name, [rect((0, -150), (220, 120)), image(FINGER)], [
        label("txt", caption, (0, 0), (220, 120), 30, INK)], active=False)


def _phone(ctx):
    bubbles = [node(f"msg{i}", [rect((0, 120 - 90 * i), (420, 70)), image(WHITE)], [
        label("txt", line, (0, 0), (400, 70), 24, INK)], active=False)
        for i, line in enumerate(PHONE_LINES)]
    return node("phoneMessage", [rect((0, 60), (480, 420)), image([0.2, 0.2, 0.25, 1]),
                                 comp("NewGuidePhoneMessage", content=ctx.ref("phone_content"))],
                [node("content", [rect((0, 0), (480, 420))], bubbles,
                      nid=ctx.id("phone_content"))], active=False)


def _overlay(ctx):
    centre = node("centerMask", [rect(), image(CLEAR, raycast=True), comp("NewGuideUIModel")], [
        node("fame", [full_rect(), image(FRAME)], active=False)], active=False)
    finger = node("fingerimg", [rect((0, 0), (90, 90)), image(FINGER)], [
        label("txt", "☞", (0, 0), (90, 90), 60, INK)], active=False)
    black = node("blackScreen", [full_rect(), image([0, 0, 0, 1], raycast=True)], active=False)
    mask = node("Mask", [full_rect()], [
        _mask("upMask"), _mask("bottomMask"), _mask("leftMask"), _mask("rightMask"), centre,
        _phone(ctx), finger, _gesture("fingerOpen", "双指张开"),
        _gesture("fingerNarrow", "双指捏合"), black], active=False)
    shade = node("shade", [full_rect(), image(CLEAR, raycast=True),
                           comp("NewGuideUIModel", isLockArea=True)], active=False)
    box = node("img", [rect((0, -200), (660, 200), (0.5, 0), (0.5, 0), (0.5, 0)), image(BOX),
                       comp("UiGroup", alpha=0)], [
        node("img", [rect((-250, 0), (120, 120)), image(HEAD_COLOURS[0])]),
        node("txt", [rect((60, 10), (460, 150)),
                     text("", 28, INK)]),
        label("obj_GuideNext", "点击继续 ▶", (230, -75), (180, 36), 22, INK)], active=False)
    ui = node("guideUI", [full_rect(), comp("NewGuideUI", headIcons=[])], [
        mask, shade, node("tip", [full_rect()], [box])])
    return node("Guide", [full_rect()], [ui])


def _skip():
    bg = node("bg", [rect((0, 0), (560, 360)), image(BOX, raycast=True)], [
        label("title", "跳过新手引导", (0, 120), (500, 60), 36, INK),
        label("tip", "已经熟悉玩法？跳过后所有引导都不再出现。", (0, 30), (500, 90), 26, INK),
        button("confirmBtn", "跳过", (-130, -110), (200, 80), [0.85, 0.4, 0.3, 1]),
        button("cancleBtn", "继续引导", (130, -110), (200, 80), [0.3, 0.65, 0.4, 1])],
        active=False)
    back = node("mask", [full_rect(), image([0, 0, 0, 0.3], raycast=True)], active=False)
    return node("SkipGuideTC", [full_rect(), comp("NewGuideSkipTC")], [back, bg])


def _nav(nav):
    fields = {"navName": nav.get("navName", ""), "navId": nav["navId"],
              "navDataList": [dict(step) for step in nav["steps"]]}
    return node(f"Nav_{nav['navId']}", [comp("NewGuideNav", **fields)])


def template(ctx, navs):
    data = node("GuideData", [comp("NewGuideData")],
                [_nav(n) for n in sorted(navs, key=lambda n: n["navId"])])
    return node("NewGuide", [comp("Canvas", mode=1, sortingLayerName="NewGuide", planeDistance=3),
                             full_rect(), comp("NewGuideMgr")],
                [_overlay(ctx), data, _skip()])
