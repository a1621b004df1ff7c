/*
 * Resolves a slash-separated path to a node, one name at a time, and with build set creates the
 * nodes that are missing.
 */
#include "foundation/SingeltonCreater.h"

#include <vector>

engine::Node* SingeltonCreater::FindObjectAtPath(std::string_view path, bool build,
                                                 bool dontDestroy) {
    if (path.empty()) return nullptr;
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= path.size()) {
        size_t p = path.find('/', start);
        if (p == std::string_view::npos) p = path.size();
        // Empty pieces are dropped, so "/A//B/" gives A and B, and a path of slashes alone gives
        // null.
        if (p > start) pieces.push_back(path.substr(start, p - start));
        start = p + 1;
    }
    if (pieces.empty()) return nullptr;
    engine::Node* root = nullptr;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The first name is looked up among active nodes, later ones among the children of the
        // node just found.
        engine::Node* n = root ? root->FindChildByName(pieces[i])
                               : engine::Node::FindActive(std::string(pieces[i]));
        // A name with a slash cannot be a piece, so FindActive sees a plain name.
        if (!n && build) {
            n = engine::Node::Create(std::string(pieces[i]), root);
            // Only a top node created here is marked persistent; one that already existed keeps
            // its state.
            if (i == 0 && dontDestroy && !isEditMode_) engine::MarkPersistent(n);
        }
        if (!n) return nullptr;
        if (i + 1 == pieces.size()) return n;
        root = n;
    }
    return nullptr;
}
