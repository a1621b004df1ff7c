"""The pictures of Xi'an's market (market.py): the bowl and its stages."""
import placeholders as ph

BOWL_STAGES = ["XA_Wan_0", "XA_Wan_1", "XA_Wan_2"]
STAGE_NAMES = ["面条", "加辣子", "加醋"]


def pictures(localization):
    del localization
    P = ph.Picture
    return [P("label", key, n, (90, 70), colour=(230, 200 - 40 * i, 120))
            for i, (key, n) in enumerate(zip(BOWL_STAGES, STAGE_NAMES))]
