#pragma once
// Reading vectors out of template JSON without trusting its shape: a missing or malformed value
// gives the fallback.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace eng::json {

inline bool numbers(const nlohmann::json& v, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (const auto& e : v)
        if (!e.is_number()) return false;
    return true;
}

inline glm::vec2 vec2Of(const nlohmann::json& v, const glm::vec2& fallback) {
    return numbers(v, 2) ? glm::vec2(v[0].get<float>(), v[1].get<float>()) : fallback;
}
inline glm::vec3 vec3Of(const nlohmann::json& v, const glm::vec3& fallback) {
    return numbers(v, 3) ? glm::vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>())
                         : fallback;
}
inline glm::vec4 vec4Of(const nlohmann::json& v, const glm::vec4& fallback) {
    if (numbers(v, 3)) return glm::vec4(vec3Of(v, {}), 1.0f);
    return numbers(v, 4) ? glm::vec4(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                                     v[3].get<float>())
                         : fallback;
}
inline glm::vec2 vec2Or(const nlohmann::json& o, const char* key, const glm::vec2& fallback) {
    return o.is_object() && o.contains(key) ? vec2Of(o[key], fallback) : fallback;
}
inline glm::vec3 vec3Or(const nlohmann::json& o, const char* key, const glm::vec3& fallback) {
    return o.is_object() && o.contains(key) ? vec3Of(o[key], fallback) : fallback;
}
inline glm::vec4 vec4Or(const nlohmann::json& o, const char* key, const glm::vec4& fallback) {
    return o.is_object() && o.contains(key) ? vec4Of(o[key], fallback) : fallback;
}

}  // namespace eng::json
