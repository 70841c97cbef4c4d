/*
 * Keeps the open controllers in one static list, which open() and close() maintain as devices come
 * and go and count() measures.
 */
#include "engine/input/sdl_gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace eng::sdlgamepads {

namespace {
std::vector<SDL_GameController*>& pads() {
    static std::vector<SDL_GameController*> p;
    return p;
}
}  // namespace

void open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    auto& p = pads();
    // SDL returns the same pointer for a controller that is already open, so the search keeps it
    // from being counted twice.
    if (std::find(p.begin(), p.end(), c) == p.end()) p.push_back(c);
}

void close(int instanceId) {
    auto& p = pads();
    for (auto it = p.begin(); it != p.end(); ++it) {
        SDL_Joystick* j = SDL_GameControllerGetJoystick(*it);
        if (j && SDL_JoystickInstanceID(j) == instanceId) {
            SDL_GameControllerClose(*it);
            p.erase(it);
            // The erase has invalidated `it`, so the loop must not go on.
            return;
        }
    }
}

int count() {
    return static_cast<int>(pads().size());
}

void closeAll() {
    for (SDL_GameController* c : pads()) SDL_GameControllerClose(c);
    pads().clear();
}

}  // namespace eng::sdlgamepads
