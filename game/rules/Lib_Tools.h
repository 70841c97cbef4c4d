#pragma once

namespace ih {

// Rule table; its values arrive with the rules subsystem.
class Lib_Tools {};

}  // namespace ih
