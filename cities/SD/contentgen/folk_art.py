"""The pictures of Shandong's folk corner: the spots of the pair swap, the
contestants' numbers and the Taoist's table."""
import placeholders as ph

P = ph.Picture

SPOT = "SD_WeiZhi"
CONTESTANTS = [f"SD_XuanShou_{k}" for k in range(4)]
TAOIST = "SD_DaoShi"


def pictures(localization):
    del localization
    out = [P("disc", SPOT, None, (80, 40), colour=(215, 200, 170)),
           P("prop", TAOIST, "道士", (90, 140), shape="tower", colour=(110, 120, 150))]
    out += [P("label", key, f"{k + 1}号", (60, 90), colour=(200, 120, 60))
            for k, key in enumerate(CONTESTANTS)]
    return out
