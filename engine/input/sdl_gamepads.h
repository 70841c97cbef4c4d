#pragma once
// The open SDL game controllers (internal to the input layer). The window's SDL_Init must
// include SDL_INIT_GAMECONTROLLER for controllers to be reported at all.

namespace eng::sdlgamepads {

// Opens the controller at this device index (SDL_CONTROLLERDEVICEADDED).
void open(int deviceIndex);
// Closes the controller with this instance id (SDL_CONTROLLERDEVICEREMOVED).
void close(int instanceId);
int count();
// Closes every controller (before SDL_Quit).
void closeAll();

}  // namespace eng::sdlgamepads
