#pragma once
// Components named in object templates are built by factories registered by type name. Each
// layer registers the types it owns (the renderer: "MeshRenderer", "TextMesh", "Light",
// "Camera", "LineRenderer"; physics: its colliders and bodies). A type nobody registered is kept
// on the object as a ComponentData holding the template's JSON, for a later layer to read.

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"

namespace eng {

class GameObject;
struct ComponentJson;

// Builds the component described by `data` (the template's JSON object, "type" included; the
// engine's own factories read it through engine/resources/component_json.h) on the object.
using ComponentFactory = std::function<void(GameObject&, const ComponentJson& data)>;

class ComponentRegistry {
  public:
    ComponentRegistry();
    // Replaces any factory of that type; an empty one removes it.
    void add(const std::string& type, ComponentFactory factory);
    const ComponentFactory* find(const std::string& type) const;

  private:
    std::map<std::string, ComponentFactory> factories_;
};

ComponentRegistry& componentRegistry();

// A template component of a type without a factory, kept as written.
class ComponentData : public Component {
  public:
    ComponentData(std::string type, std::string json)
        : type_(std::move(type)), json_(std::move(json)) {}
    const std::string& type() const { return type_; }
    // The component's JSON object as text.
    const std::string& json() const { return json_; }

  private:
    std::string type_;
    std::string json_;
};

}  // namespace eng
