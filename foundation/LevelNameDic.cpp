/*
 * Holds two fixed tables, one from city id to short code and one from configuration name to short
 * code, and answers lookups over them. Each table is a function-local static, built on the first
 * call and handed out by const reference. An id is found by map key, while going from a code back
 * to an id or a name walks the table, because there the code is the value. A miss is reported
 * differently by each lookup: no value, an empty string, or a fallback with an error log.
 */
#include "foundation/LevelNameDic.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

const std::map<int, std::string>& LevelNameDic::LevleNameDictionary() {
    // "Loading" has a row here but none in levelConfigDic, so asking for its configuration name
    // ends in the fallback. A new place needs a row in both tables to be found by both routes.
    static const std::map<int, std::string> table = {
        {-6, "App"},         {-2, "Loading"},     {-1, "HallRoom"},
        {0, "DH"},           {1, "SY"},           {2, "EMS"},
        {3, "LJS"},          {4, "NMG"},          {5, "HRB"},
        {6, "TWG"},          {7, "BJ"},           {8, "YCL"},
        {9, "HGSPB"},        {10, "FHGZ"},        {11, "HYS"},
        {12, "TT"},          {13, "SZ"},          {14, "TW"},
        {15, "SH"},          {16, "NX"},          {17, "LS"},
        {18, "HZ"},          {19, "HB"},          {20, "TJ"},
        {21, "GD"},          {22, "HKPB"},        {23, "SD"},
        {24, "YN"},          {25, "LN"},          {26, "CQ"},
        {27, "JL"},          {28, "XA"},          {29, "Macao"},
        {30, "HK"},          {31, "HHL"},         {32, "QH"},
        {33, "AH"},          {100, "Theater_DH"}, {101, "Theater_HRB"},
        {102, "Theater_HZ"}, {103, "Theater_LS"},
    };
    return table;
}

const std::map<std::string, std::string>& LevelNameDic::levelConfigDic() {
    static const std::map<std::string, std::string> table = {
        {"开始", "App"},
        {"大厅", "HallRoom"},
        {"敦煌", "DH"},
        {"三亚", "SY"},
        {"金顶", "EMS"},
        {"老君山", "LJS"},
        {"内蒙古", "NMG"},
        {"哈尔滨", "HRB"},
        {"滕王阁", "TWG"},
        {"北京", "BJ"},
        {"裕昌楼", "YCL"},
        {"黄果树瀑布", "HGSPB"},
        {"凤凰古镇", "FHGZ"},
        {"新疆", "HYS"},
        {"梯田", "TT"},
        {"苏州", "SZ"},
        {"台湾", "TW"},
        {"上海", "SH"},
        {"宁夏", "NX"},
        {"拉萨", "LS"},
        {"杭州", "HZ"},
        {"河北", "HB"},
        {"天津", "TJ"},
        {"广东", "GD"},
        {"壶口瀑布", "HKPB"},
        {"山东", "SD"},
        {"云南", "YN"},
        {"辽宁", "LN"},
        {"重庆", "CQ"},
        {"吉林", "JL"},
        {"西安", "XA"},
        {"澳门", "Macao"},
        {"香港", "HK"},
        {"黄鹤楼", "HHL"},
        {"青海", "QH"},
        {"安徽", "AH"},
        {"副本_敦煌", "Theater_DH"},
        {"副本_哈尔滨", "Theater_HRB"},
        {"副本_杭州", "Theater_HZ"},
        {"副本_拉萨", "Theater_LS"},
    };
    return table;
}

int LevelNameDic::GetNowCityID(int deafultID) {
    const engine::Scene* scene = engine::Engine::Get().Scenes().ActiveScene();
    std::optional<int> id = scene ? GetNowCityID(scene->Name()) : std::nullopt;
    // The hall's -1 counts as a miss although the table has it, while -6 for "App" is returned as
    // found. An active scene "HZ" gives 18.
    if (!id || *id == -1) {
        engine::Log::Error("未找到关卡Level信息，请在LevelNameDic中配置！");
        return deafultID;
    }
    return *id;
}

std::optional<int> LevelNameDic::GetNowCityID(std::string_view sceneName) {
    // The comparison is exact and case-sensitive: "loading" does not match the code "Loading" and
    // gives no id.
    for (const auto& [id, code] : LevleNameDictionary())
        if (code == sceneName) return id;
    return std::nullopt;
}

std::string LevelNameDic::GetCityShortName4ID(int cityID) {
    const auto& table = LevleNameDictionary();
    auto it = table.find(cityID);
    return it == table.end() ? std::string() : it->second;
}

std::string LevelNameDic::GetNowCityCFGName(std::string_view sceneName) {
    // Each code appears once as a value here, so the walk order cannot change the answer.
    for (const auto& [name, code] : levelConfigDic())
        if (code == sceneName) return name;
    engine::Log::Error("未找到关卡名称Level" + std::string(sceneName) +
                       "信息，请在LevelNameDic中配置！");
    return "敦煌";
}
