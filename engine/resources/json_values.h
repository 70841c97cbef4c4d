#pragma once
// Reading vectors out of template JSON without trusting its shape: a missing or malformed value
// gives the fallback.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng::json {

// A number a float can hold. A huge or non-finite value from a damaged file would make the
// conversion undefined; it reads as malformed instead.
inline bool isFloat(const nlohmann::json& v) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= double(FLT_MAX);
}

inline bool numbers(const nlohmann::json& v, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (const auto& e : v)
        if (!isFloat(e)) return false;
    return true;
}

inline float floatOr(const nlohmann::json& o, const char* key, float fallback) {
    if (!o.is_object() || !o.contains(key) || !isFloat(o[key])) return fallback;
    return o[key].get<float>();
}

// A whole number that fits T (a float with no fraction counts); anything else is the fallback.
template <class T>
T intOr(const nlohmann::json& o, const char* key, T fallback) {
    if (!o.is_object() || !o.contains(key)) return fallback;
    const nlohmann::json& v = o[key];
    constexpr double lo = double(std::numeric_limits<T>::min());
    constexpr double hi = double(std::numeric_limits<T>::max());
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        return double(u) <= hi ? static_cast<T>(u) : fallback;
    }
    if (v.is_number_integer()) {
        const int64_t i = v.get<int64_t>();
        return double(i) >= lo && double(i) <= hi ? static_cast<T>(i) : fallback;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        return std::isfinite(d) && d >= lo && d <= hi && d == std::trunc(d) ? static_cast<T>(d)
                                                                            : fallback;
    }
    return fallback;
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
