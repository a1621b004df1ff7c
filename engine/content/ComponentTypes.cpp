#include "engine/content/ComponentTypes.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, ComponentTypes::Info, std::less<>>& Table() {
    static std::map<std::string, ComponentTypes::Info, std::less<>> t;
    return t;
}
}  // namespace

void ComponentTypes::Add(Info info) {
    std::string key = info.name;
    Table()[key] = std::move(info);
}

const ComponentTypes::Info* ComponentTypes::Find(std::string_view name) {
    auto& t = Table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

}  // namespace engine
