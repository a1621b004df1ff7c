#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonValue.h"

namespace engine {

// Scenes and templates as JSON documents:
//
//   {"objects": [ NODE, ... ]}          a scene: its roots, in order
//   {"root": NODE}                      a template: one root
//   NODE = {"id": 7, "name": "Btns", "active": true,
//           "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z],
//           "components": [{"type": "Button", "id": 8, "fields": {...}}],
//           "children": [ NODE, ... ]}
//        | {"template": "key", "id": 9, "name": ..., "active": ..., "position": ...}
//
// References between objects of one file are {"ref": id}; they resolve after
// the whole file is built, so order does not matter. A nested template gets
// its own id space. Unknown component types, fields and keys are logged and
// skipped. Creation hooks run in file order once everything exists.
class SceneFile {
public:
    // Fills `scene` (inside a SceneBuilder, hooks held). False when the
    // document is not a scene.
    static bool BuildScene(const JsonValue& doc, Scene& scene, std::string_view sourceName);

    // A template's root under `parent` (a root of the active scene when null),
    // keeping the template's local placement; its hooks run at once when
    // the parent is active. Null when the document is not a template.
    static Node* Instantiate(const JsonValue& templateDoc, Node* parent,
                             std::string_view sourceName);
    // A template found by key through the template resolver.
    static Node* Instantiate(std::string_view templateKey, Node* parent);
    // A copy of a live object and its subtree under `parent`, keeping its
    // local placement; references inside the copy point into the copy.
    static Node* Clone(const Node* original, Node* parent);

    // Where nested templates come from (the content system).
    static void SetTemplateResolver(std::function<const JsonValue*(std::string_view key)> r);

    // A node as a document: name, active, placement, components with their
    // described fields, and (when deep) children.
    static JsonValue Dump(const Node* node, bool deep);
};

}  // namespace engine
