/*
 * Gathers the ids of the game's analytics events as named string constants, so a sender refers to
 * a name the compiler checks and not to a loose literal. The class holds no state and has no
 * methods. Its members are static constexpr and so implicitly inline: the header can be included
 * from many sources without a definition elsewhere. Each constant points to a literal that lives
 * for the whole run, so the pointer can be kept without a copy. Compare ids by their text, since
 * == on two of these pointers compares addresses.
 */
#pragma once

// Analytics event ids. A constant's value is its name except where noted;
// game_in, ditu_djtg, jnp_ts_n and gg_limit are never sent.
class YMPoint {
public:
    static constexpr const char* game_in = "game_in";
    static constexpr const char* game_in_end = "game_in_end";
    static constexpr const char* shezhi = "shezhi";
    static constexpr const char* qiandao = "qiandao";
    // The id sent is "qiandao_zhudong", not the constant's name. Search for both texts when
    // tracing this event.
    static constexpr const char* qiandao_dj = "qiandao_zhudong";
    static constexpr const char* zjtl_anniu = "zjtl_anniu";
    static constexpr const char* newguide_skip = "newguide_skip";
    static constexpr const char* newguide_noskip = "newguide_noskip";
    // The id is case-sensitive text; this one and weituo_flashAll hold a capital letter.
    static constexpr const char* guideNode = "guideNode";

    static constexpr const char* ditu_in = "ditu_in";
    static constexpr const char* ditu_zdtc = "ditu_zdtc";
    static constexpr const char* ditu_sdtc = "ditu_sdtc";
    static constexpr const char* ditu_djtg = "ditu_djtg";
    // Shares its text with ditu_gbtj: both give "ditu_djjs", so by the id alone the two events
    // count as one. Telling them apart takes something sent beside the id.
    static constexpr const char* ditu_djtj = "ditu_djjs";
    static constexpr const char* ditu_gbtj = "ditu_djjs";
    static constexpr const char* ditu_fqsr = "ditu_fqsr";
    static constexpr const char* tujian_dj = "tujian_dj";
    static constexpr const char* jnp_cf_n = "jnp_cf_n";
    static constexpr const char* jnp_sb_n = "jnp_sb_n";
    static constexpr const char* jnp_ts_n = "jnp_ts_n";
    static constexpr const char* jnp_jrcs = "jnp_jrcs";
    static constexpr const char* tc_xq_n_level = "tc_xq_n_level";
    static constexpr const char* tc_xq_n_hall = "tc_xq_n_hall";
    static constexpr const char* tsd_bxlq = "tsd_bxlq";
    static constexpr const char* renwu_wc = "renwu_wc";
    static constexpr const char* dhm_sy = "dhm_sy";

    static constexpr const char* dingdan_djjf = "dingdan_djjf";
    static constexpr const char* dingdan_yjjf = "dingdan_yjjf";
    static constexpr const char* dingdan_sx = "dingdan_sx";
    static constexpr const char* dingdan_sbjf = "dingdan_sbjf";
    static constexpr const char* dingdan_qwc = "dingdan_qwc";
    static constexpr const char* dd_dzdj = "dd_dzdj";
    static constexpr const char* sairu_daigou = "sairu_daigou";
    static constexpr const char* sairu_fq = "sairu_fq";
    static constexpr const char* sairu_youxi = "sairu_youxi";
    static constexpr const char* daigou_yjsh = "daigou_yjsh";
    static constexpr const char* daigou_sdjs = "daigou_sdjs";
    static constexpr const char* daigou_sddg = "daigou_sddg";
    static constexpr const char* daigou_yjfp = "daigou_yjfp";
    // The id sent is "daigou_asdsh", with an "a" the constant's name lacks. Changing the text
    // would start a new event id and split the counts from those already gathered.
    static constexpr const char* daigou_sdsh = "daigou_asdsh";
    static constexpr const char* dgdj_qzm = "dgdj_qzm";
    static constexpr const char* jsdg_jrcs = "jsdg_jrcs";
    static constexpr const char* zhaopin_ms = "zhaopin_ms";
    static constexpr const char* zhaopin_ygxq = "zhaopin_ygxq";
    static constexpr const char* zpdj_qap = "zpdj_qap";
    static constexpr const char* cangku_sc = "cangku_sc";
    static constexpr const char* cangku_qcsm = "cangku_qcsm";
    static constexpr const char* cangku_sjcs = "cangku_sjcs";
    static constexpr const char* cangku_sj_n = "cangku_sj_n";

    static constexpr const char* fdj_sy = "fdj_sy";
    static constexpr const char* weituo_zdtc = "weituo_zdtc";
    static constexpr const char* weituo_sdtc = "weituo_sdtc";
    static constexpr const char* weituo_in_kunnan = "weituo_in_kunnan";
    static constexpr const char* weituo_in_jiandan = "weituo_in_jiandan";
    static constexpr const char* weituo_flashAll = "weituo_flashAll";

    static constexpr const char* xiaojuchang_in = "xiaojuchang_in";
    static constexpr const char* xiaojuchang_zdtc = "xiaojuchang_zdtc";
    static constexpr const char* xiaojuchang_sdtc = "xiaojuchang_sdtc";

    static constexpr const char* mianguanggao = "mianguanggao";
    static constexpr const char* gg_dj = "gg_dj";
    static constexpr const char* gg_bf = "gg_bf";
    static constexpr const char* gg_sb = "gg_sb";
    static constexpr const char* gg_limit = "gg_limit";
};
