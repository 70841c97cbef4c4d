#pragma once
// The one palette every generated model and picture draws from.

#include <glm/glm.hpp>

namespace ag::pal {

inline const glm::vec3 olive{0.40f, 0.45f, 0.30f};
inline const glm::vec3 oliveDark{0.27f, 0.31f, 0.21f};
inline const glm::vec3 sand{0.72f, 0.64f, 0.46f};
inline const glm::vec3 steel{0.58f, 0.61f, 0.65f};
inline const glm::vec3 gunMetal{0.22f, 0.23f, 0.26f};
inline const glm::vec3 rubber{0.11f, 0.11f, 0.12f};
inline const glm::vec3 glass{0.33f, 0.58f, 0.72f};
inline const glm::vec3 droneGrey{0.63f, 0.65f, 0.69f};
inline const glm::vec3 cyan{0.0f, 0.925f, 0.91f};
inline const glm::vec3 energy{1.0f, 0.86f, 0.22f};
inline const glm::vec3 accent{0.95f, 0.47f, 0.12f};
inline const glm::vec3 honey{0.86f, 0.60f, 0.16f};
inline const glm::vec3 honeyDark{0.36f, 0.22f, 0.08f};
inline const glm::vec3 white{0.94f, 0.94f, 0.93f};
inline const glm::vec3 lamp{1.0f, 0.95f, 0.7f};
inline const glm::vec3 red{0.85f, 0.16f, 0.12f};
inline const glm::vec3 asphalt{0.23f, 0.24f, 0.26f};
inline const glm::vec3 concrete{0.74f, 0.72f, 0.67f};
inline const glm::vec3 grass{0.42f, 0.56f, 0.28f};
inline const glm::vec3 leaf{0.24f, 0.50f, 0.22f};
inline const glm::vec3 leafDark{0.15f, 0.36f, 0.18f};
inline const glm::vec3 bark{0.42f, 0.30f, 0.20f};
inline const glm::vec3 rock{0.55f, 0.52f, 0.47f};
// Race colours: 1 is the enemy hive, 2 the player.
inline const glm::vec3 race1{0.93f, 0.30f, 0.20f};
inline const glm::vec3 race2{0.22f, 0.52f, 1.0f};
// Help anyone may take (car services on the maps): neither race's colour.
inline const glm::vec3 help{0.2f, 0.78f, 0.35f};
// Interface.
inline const glm::vec3 uiDark{0.08f, 0.11f, 0.16f};
inline const glm::vec3 uiPanel{0.14f, 0.19f, 0.27f};
inline const glm::vec3 uiEdge{0.45f, 0.80f, 1.0f};

}  // namespace ag::pal
