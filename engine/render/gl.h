#pragma once
// OpenGL entry points for the renderer's own sources (never included by public headers).

#include <epoxy/gl.h>
