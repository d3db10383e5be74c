#pragma once

#include <GLES3/gl3.h>

#include <string_view>

/// OpenGL for the engine's own drawing code. It may be called only while a frame is being drawn. The context, once
/// made, lasts as long as the process.
namespace sortie::gl {

/// Whether a context exists; destructors ask before they delete anything.
bool available();
void setAvailable(bool available);
/// Compiles and links; the version line is added here. 0, with a diagnostic, on failure.
GLuint buildProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

} // namespace sortie::gl
