"""Huangguoshu waterfall (HGSPB, city 9): its content generator, which
tools/contentgen finds by its folder as it finds every city's (gen_city.py
says what a city's package gives). citykit.py makes its art, base, tasks and
_layout from the table below."""
import citykit

citykit.package(
    __name__, "HGSPB",
    scene=["base", "tasks", "village", "dyeing", "falls", "songs"],
    task_manager="ATBaseMananger_HGSPB",
    # key -> seconds of silence, beside the music BGM_<CODE>
    sounds={
        "Audio_ShuiHua_HGSPB": 0.5,  # falls: a fish's splash
        "Audio_QingWaJiao_HGSPB": 0.6,  # songs: a frog's croak
    },
    givers={0: "布依阿妹", 3: "蜡染师傅", 4: "小娃娃", 5: "阿婆", 6: "观鸟人", 7: "大力哥", 8: "算命先生", 10: "渔夫", 11: "花生贩", 12: "歌师", 13: "挑夫", 14: "导游"},
    places={1: "铜鼓", 2: "香水台", 9: "翠柜"})
