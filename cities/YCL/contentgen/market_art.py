"""The pictures of Yuchang tulou's market (market.py): the sliding pieces
and their end marks, and the three people of the chain of secrets."""
import placeholders as ph

PIECE, PIECE_MARK = "YCL_SlidePiece", "YCL_SlideMark"
# The chain's people in its order, with the names their pictures carry.
PERSONS = [("YCL_PersonGirl", "阿妹"), ("YCL_PersonRope", "红绳老人"),
           ("YCL_PersonTea", "喝茶老人")]


def pictures(localization):
    """Every picture of the market."""
    del localization
    P = ph.Picture
    out = [
        P("prop", PIECE, "木块", (90, 50), shape="box", colour=(170, 120, 70)),
        P("prop", PIECE_MARK, None, (90, 50), colour=(230, 210, 160)),
    ]
    colours = [(200, 70, 90), (150, 60, 50), (90, 120, 80)]
    out += [P("giver", key, name, (90, 140), colour=c)
            for (key, name), c in zip(PERSONS, colours)]
    return out
