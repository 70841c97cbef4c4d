#pragma once
// A template component's JSON object ("type" included), as the engine's own component factories
// read it. Private to the engine: public headers only name the type, so nothing outside the
// engine depends on the JSON library.

#include <nlohmann/json.hpp>

namespace eng {

struct ComponentJson {
    nlohmann::json value;
};

}  // namespace eng
