#pragma once
// The steering control; arrives with the interface subsystem.

#include "engine/scene/component.h"

namespace ih {

class Mbv_Ui_Helm : public eng::Component {};

}  // namespace ih
